#pragma once
// Template names of the item framework's components: "BaseItem" and "ItemComponentTrigger" (field "type",
// the zone's type as an integer). Owners and handlers are set in code; templates only name the pieces.
class ItemComponentTypes {
  public:
    ItemComponentTypes() = delete;
    // Registers both with the host's component registry; safe to call more than once.
    static void Register();
};
