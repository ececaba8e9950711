/*
 * Walks JSON object trees in two ways. The world walk is handed no cairo context, so drawing is
 * left to paintWorld, which has the list of Draw entries to work from, while walkUi gets the
 * context and a rectangle directly. Trees, sprites, file bytes and tinted surfaces sit in maps of
 * the object, so they can outlive a single call.
 */
#pragma once
// Paints object trees of built bundles with cairo: world sprites by depth, UI rectangles by tree order.
#include <cairo.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/config/BodyData.hpp"
#include "core/config/ItemData.hpp"
#include "core/config/PantsData.hpp"
#include "core/config/ShoesData.hpp"
#include "core/config/TopsData.hpp"
#include "host/result.hpp"

namespace content {

class ScenePainter {
  public:
    explicit ScenePainter(std::string contentDir);
    ~ScenePainter();
    host::Status paint(const std::string& bundle, const std::string& out);

  private:
    // Holds a plain surface pointer, so copying a Sprite copies the pointer, not the pixels or a
    // cairo reference.
    struct Sprite {
        cairo_surface_t* surface = nullptr;
        double pivotX = 0.5, pivotY = 0.5, ppu = 100;
    };
    struct Tint {
        double r = 1, g = 1, b = 1, a = 1;
    };
    // What the code would set on a part of a character or garment: its sprite, position, tint, depth.
    struct Override {
        std::string bundle, sprite;
        // The flags tell a value that was set from a default: x = 0 counts as a position only with
        // hasPos true.
        bool hasSprite = false, hasPos = false, hasZ = false, hasRotation = false;
        double x = 0, y = 0, z = 0, rotation = 0;
        Tint tint;
    };
    using Overrides = std::map<std::string, Override>;
    struct Draw {
        // Not owned. Entries of a std::map keep their address while others are inserted, so this
        // can point into sprites_ until that entry is erased.
        const Sprite* sprite;
        cairo_matrix_t matrix;
        double z;
        Tint tint;
        int order;
    };

    const nlohmann::json* tree(const std::string& bundle);
    const Sprite* sprite(const std::string& bundle, const std::string& name);
    cairo_surface_t* tinted(const Sprite& sprite, const Tint& tint);
    bool loadConfig();

    void walkWorld(const nlohmann::json& node, const std::string& bundle, const cairo_matrix_t& parent,
                   double z, const std::string& path, const Overrides& overrides);
    void walkItems(const nlohmann::json& holder, const cairo_matrix_t& parent, double z);
    void drawItem(const std::string& id, const cairo_matrix_t& at, double z);
    Overrides characterParts(const ItemData& row) const;
    void paintWorld(cairo_t* cr, double pixelsPerUnit, double left, double top);
    void walkUi(cairo_t* cr, const nlohmann::json& node, const std::string& bundle, double x0, double y0,
                double w, double h, double canvasHeight);

    std::string dir_;
    std::map<std::string, nlohmann::json> trees_;
    std::map<std::string, std::map<std::string, Sprite>> sprites_;
    std::map<std::string, std::vector<std::uint8_t>> files_;
    std::map<std::string, cairo_surface_t*> tintCache_;
    std::vector<Draw> draws_;
    std::vector<std::shared_ptr<ItemData>> items_;
    std::vector<BodyData> body_;
    std::vector<TopsData> tops_;
    std::vector<PantsData> pants_;
    std::vector<ShoesData> shoes_;
    int order_ = 0;
};

}  // namespace content
