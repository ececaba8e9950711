#pragma once
// What the hair machines and hair tools share about hairstyles: the id lists of their rows, drawing a
// style on a preview head and giving one to a character.
#include <string>
#include <string_view>
#include <vector>

#include "core/config/Color32.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/render/sprite_renderer.hpp"

class BaseItem;
class CharacterItem;

class HairStyle {
  public:
    HairStyle() = delete;

    // The local z the parts of a preview head take, each in front of (negative) or behind its parent.
    struct PreviewDepths {
        float head;
        float face;
        float frontHair;
        float backHair;
    };
    // The preview head "Head" under display: its "Face" and hair parts get their depths, and the sprites of
    // "FrontHair/Sprite" and "BackHair/Sprite" go into frontHair and backHair (empty when missing).
    static void FindPreview(host::Transform* display, PreviewDepths depths,
                            host::Handle<host::SpriteRenderer>& frontHair,
                            host::Handle<host::SpriteRenderer>& backHair);

    // Decimal ids joined by ","; a part that is not a number is logged and left out.
    static std::vector<int> ParseIds(std::string_view text, const BaseItem& owner);
    // index wrapped into a list of count entries: below 0 the last, past the end the first.
    static int Wrap(int index, int count);
    // The body-data rows know the style (0, no hair, always counts as known).
    static bool Exists(int id);
    // Front and back preview hair from the rows "frontHair" + id and "backHair" + id; a part without a row
    // shows no sprite and keeps its place.
    static void DrawPreview(host::SpriteRenderer* frontHair, host::SpriteRenderer* backHair, int id);
    static void Tint(host::SpriteRenderer* frontHair, host::SpriteRenderer* backHair, Color32 color);
    // The character takes the style; a style the rows do not have leaves the hair as it was, with a
    // warning naming the item that gave it. False then.
    static bool Give(CharacterItem& character, int id, const BaseItem& giver);
    // A hand tool's change: the style given with the pop above the head; nothing when the rows lack it.
    static void GiveWithPop(CharacterItem& character, int id, const BaseItem& giver);
    // The razors: no hair, with a blink above the head (also for a head that had none).
    static void Shave(CharacterItem& character);
    // A random id of ids that differs from current where the list allows; an empty list warns and gives 0.
    static int RandomOther(const std::vector<int>& ids, int current, const BaseItem& giver);
};
