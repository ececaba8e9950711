#pragma once
// Typed, forgiving access to a template component's serialised fields. A missing field gives the fallback;
// a field of the wrong kind gives the fallback and a warning naming the component and the field.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "host/bundle/asset.hpp"
#include "host/core/math.hpp"
#include "host/core/object.hpp"
#include "host/core/object_templates.hpp"
#include "host/render/color.hpp"

namespace host {

class Template;

class FieldReader {
  public:
    // `where` names the component for warnings ("Cup01/Shadow SpriteRenderer").
    FieldReader(const nlohmann::json& fields, const Template* owner, Object* root, std::string where);

    bool has(std::string_view name) const;
    float getFloat(std::string_view name, float fallback = 0.0f) const;
    int getInt(std::string_view name, int fallback = 0) const;
    bool getBool(std::string_view name, bool fallback = false) const;
    std::string getString(std::string_view name, std::string fallback = {}) const;
    // [x, y] (and z).
    Vec2 getVec2(std::string_view name, Vec2 fallback = {}) const;
    Vec3 getVec3(std::string_view name, Vec3 fallback = {}) const;
    // [r, g, b] or [r, g, b, a], floats 0..1.
    Color getColor(std::string_view name, Color fallback = kWhite) const;
    std::vector<float> getFloats(std::string_view name) const;
    std::vector<int> getInts(std::string_view name) const;
    std::vector<std::string> getStrings(std::string_view name) const;

    // {"object": path}: an object of this instance, valid for this call.
    Object* getObject(std::string_view name) const;
    std::vector<Object*> getObjects(std::string_view name) const;
    // {"object": path, "component": type}: the first component of type T on that object.
    template <class T>
    T* getComponent(std::string_view name) const {
        Object* object = getObject(name);
        T* component = object ? object->getComponent<T>() : nullptr;
        if (object && !component) warn(name, "names an object without that component");
        return component;
    }

    // {"asset": name, ...}: an asset of the template's bundle or of one of its dependencies.
    std::shared_ptr<Asset> getAsset(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> getAssetAs(std::string_view name) const {
        return assetAs<T>(getAsset(name));
    }
    std::shared_ptr<Sprite> getSprite(std::string_view name) const;
    // A list of sprite references; empty places stay empty.
    std::vector<std::shared_ptr<Sprite>> getSprites(std::string_view name) const;
    std::shared_ptr<AtlasData> getAtlas(std::string_view name) const;

    // A nested object of fields, or a list of them (the fields of a record inside a component).
    FieldReader getStruct(std::string_view name) const;
    std::vector<FieldReader> getStructList(std::string_view name) const;
    // The raw value, or null.
    const nlohmann::json* raw(std::string_view name) const;

    // The fields of this record that nothing has asked for (a misspelt or stale field in the content).
    std::vector<std::string> unusedFields() const;

  private:
    const nlohmann::json* find(std::string_view name) const;
    void warn(std::string_view name, std::string_view problem) const;
    Object* objectOf(const nlohmann::json& value, std::string_view name) const;
    std::shared_ptr<Asset> assetOf(const nlohmann::json& value, std::string_view name) const;
    std::shared_ptr<Sprite> spriteOf(const nlohmann::json& value, std::string_view name) const;

    const nlohmann::json* fields_;
    // Names asked for so far, whether present or not.
    mutable std::vector<std::string> asked_;
    const Template* owner_;
    Object* root_;
    std::string where_;
};

}  // namespace host
