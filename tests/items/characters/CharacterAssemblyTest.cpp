/*
 * Builds characters on the hand-made rig and checks what Init and the later setters leave on its
 * parts: sprites, tints, trigger zones, depth offsets, colliders and height. The expected names
 * and positions come from the sheet rows of the fixture, where a row of look 2 has the sprite name
 * of its part followed by "_2". Most checks read the parts straight after a call, without stepping
 * the world, so the setters have to take effect at once. Zone callbacks are called directly in
 * place of a physics contact.
 */
#include "core/constants/LayerConst.hpp"
#include "tests/items/characters/CharacterFixture.hpp"

namespace characters_test {
namespace {

using Zone = ItemComponentTrigger::Type;

class CharacterAssembly : public CharacterFixture {};

TEST_F(CharacterAssembly, ARecordShowsTheSpritesOfItsRows) {
    // Two looks are needed to show that the ids of the record choose the rows; with one look a
    // fixed sprite would pass as well.
    for (int look : {1, 2}) {
        SCOPED_TRACE(look);
        CharacterItem* c = MakeCharacter(look);
        const std::string n = "_" + std::to_string(look);
        EXPECT_EQ(SpriteName(c->body->spriteRenderer), "body" + n);
        EXPECT_EQ(SpriteName(c->head->spriteRenderer), "head" + n);
        EXPECT_EQ(SpriteName(c->frontHair->spriteRenderer), "frontHair" + n);
        EXPECT_EQ(SpriteName(c->backHair->spriteRenderer), "backHair" + n);
        EXPECT_EQ(SpriteName(c->leftHand->upperArmSprite), "leftUpperArm" + n);
        EXPECT_EQ(SpriteName(c->rightHand->lowerArmSprite), "rightLowerArm" + n);
        EXPECT_EQ(SpriteName(c->leftLeg->lowerLegSprite), "leftLowerLeg" + n);
        EXPECT_EQ(SpriteName(c->rightLeg->upperLegSprite), "rightUpperLeg" + n);
        EXPECT_EQ(SpriteName(c->face->eyeSprite), "eye" + n);
        EXPECT_EQ(SpriteName(c->face->browSprite), "brow" + n);
        EXPECT_EQ(SpriteName(c->face->mouthSprite), "mouth" + n);
        EXPECT_EQ(SpriteName(c->face->noseSprite), "nose" + n);
        EXPECT_EQ(SpriteName(c->face->featureSprite), "feature" + n);
        // Each sprite stands at its row's local x/y.
        const host::Vec3 eyeAt = c->face->eyeSprite->object().localPosition();
        // For look 2 the row holds x 0.02 and y 0.2, both different from look 1, so the position
        // must come from the same row as the sprite.
        EXPECT_FLOAT_EQ(eyeAt.x, 0.01f * look);
        EXPECT_FLOAT_EQ(eyeAt.y, 0.1f * look);
        EXPECT_EQ(c->body->bodyId, look);
        EXPECT_EQ(c->GetHairId(), look);
        EXPECT_EQ(c->GetEyeId(), look);
    }
}

TEST_F(CharacterAssembly, SkinAndHairColoursTintTheirParts) {
    CharacterItem* c = MakeCharacter();
    const host::Color32 skin{200, 150, 120, 255};
    EXPECT_EQ(c->body->spriteRenderer->color32(), skin);
    EXPECT_EQ(c->rightLeg->lowerLegSprite->color32(), skin);
    // No head tint: the head takes the skin colour.
    EXPECT_EQ(c->head->spriteRenderer->color32(), skin);
    EXPECT_EQ(c->frontHair->spriteRenderer->color32(), (host::Color32{90, 40, 10, 255}));

    // The tint goes on before the skin changes, because the last check needs a tint that is
    // already there when SetBodyColor repaints the other parts.
    c->ChangeHeadColor({10, 0, 40, 255});
    EXPECT_EQ(c->head->spriteRenderer->color32(), (host::Color32{10, 0, 40, 255}));
    c->SetBodyColor({50, 60, 70, 255});
    EXPECT_EQ(c->GetBodyColor(), (Color32{50, 60, 70, 255}));
    EXPECT_EQ(c->leftHand->upperArmSprite->color32(), (host::Color32{50, 60, 70, 255}));
    // A head tint outlasts a new skin colour.
    EXPECT_EQ(c->head->spriteRenderer->color32(), (host::Color32{10, 0, 40, 255}));
}

TEST_F(CharacterAssembly, EightZonesOnTheirPartsAndTheRigOffsets) {
    CharacterItem* c = MakeCharacter();
    // Arms carry their zone on the lower arm, legs on the leg object itself. This matches where
    // the rig puts its colliders.
    const std::vector<std::pair<host::Transform*, Zone>> zones = {
        {c->leftHand->lowerArm.get(), Zone::LeftHand}, {c->rightHand->lowerArm.get(), Zone::RightHand},
        {c->leftLeg->transform.get(), Zone::LeftLeg},  {c->rightLeg->transform.get(), Zone::RightLeg},
        {c->head->transform.get(), Zone::Head},        {c->face->transform.get(), Zone::Face},
        {c->face->mouth.get(), Zone::Mouth},           {c->body->transform.get(), Zone::Body},
    };
    for (const auto& [object, type] : zones) {
        SCOPED_TRACE(static_cast<int>(type));
        // Stops the test at a missing part or trigger, since the checks below dereference both.
        ASSERT_NE(object, nullptr);
        auto* trigger = object->getComponent<ItemComponentTrigger>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->type, type);
        // The owner links a touched part back to its character, and the layer marks the object as
        // an item component for contacts.
        EXPECT_EQ(trigger->owner.get(), c);
        EXPECT_EQ(object->layer(), LayerConst::ITEM_COMPONENT);
        // Only the mouth zone takes nothing; head, face and body report no contacts.
        EXPECT_EQ(static_cast<bool>(trigger->OnAttachItem), type != Zone::Mouth);
        const bool reports = type != Zone::Head && type != Zone::Face && type != Zone::Body;
        EXPECT_EQ(static_cast<bool>(trigger->OnEnterCollision), reports);
    }
    // The small z offsets set the drawing depth of parts that overlap: head and top have negative
    // offsets, the back hair a positive one.
    EXPECT_FLOAT_EQ(c->head->transform->localPosition().z, -12e-5f);
    EXPECT_FLOAT_EQ(c->backHair->transform->localPosition().z, 14e-5f);
    EXPECT_FLOAT_EQ(c->body->tops->localPosition().z, -13e-5f);
    EXPECT_FLOAT_EQ(c->leftHand->upperArm->localRotation(), 30.0f);
    EXPECT_FLOAT_EQ(c->leftHand->takePoint->localRotation(), 110.0f);
    // Both values follow from the rig: the head stands at y 1.0 in the body, and the front hair
    // 0.5 above the head, which gives 1.5.
    EXPECT_FLOAT_EQ(c->headStartY, 1.0f);
    EXPECT_FLOAT_EQ(c->hairStartY, 1.5f);
}

TEST_F(CharacterAssembly, HeightFollowsHairAndHeadItems) {
    CharacterItem* c = MakeCharacter();
    // Hair sprite at y 0.1 with half its height 0.5 above the hair object: 1.5 + 0.6 is under 2.9.
    EXPECT_FLOAT_EQ(c->frontHair->hairHeight, 0.6f);
    EXPECT_FLOAT_EQ(c->characterHeight, CharacterItem::MIN_HEIGHT);

    BaseItem* hat = MakeItem(Row("hat"));
    // The model's height above its root counts twice in the expected sum: 0.8 gives the 1.6 below.
    hat->model->setLocalPosition({0.0f, 0.8f, 0.0f});
    ASSERT_TRUE(c->AttachItem(hat, DepthType::Front, BaseItem::AttachType::PutHead, false));
    hat->object().setLocalPosition({0.0f, 0.5f, 0.0f});
    // The hat was moved after it was attached, so the height has to be worked out again. It
    // becomes 1.0 for the head, 0.5 for the hat and 1.6 for its size, 3.1 in all and above the
    // minimum of 2.9.
    c->CalculateHeight();
    EXPECT_FLOAT_EQ(c->characterHeight, 1.0f + 0.5f + 1.6f);
    // Releasing the hat works out the height by itself; no CalculateHeight call is needed here.
    c->ReleaseAttachItem(hat);
    EXPECT_FLOAT_EQ(c->characterHeight, CharacterItem::MIN_HEIGHT);

    // The same hair twice changes nothing; a hair without rows leaves no hair and no height.
    c->SetHair(1);
    EXPECT_EQ(c->GetHairId(), 1);
    // The sheet has hair rows for 1 and 2 only. Unlike a mouth or a top, an unknown hair id is
    // stored as 0 and clears the sprite.
    c->SetHair(9);
    EXPECT_EQ(c->GetHairId(), 0);
    EXPECT_EQ(SpriteName(c->frontHair->spriteRenderer), "");
    EXPECT_FLOAT_EQ(c->frontHair->hairHeight, 0.0f);
}

TEST_F(CharacterAssembly, PickingUpMakesTheLegsTriggersAndPuttingDownUndoesIt) {
    CharacterItem* c = MakeCharacter();
    auto* legColl = c->leftLeg->transform->getComponent<host::BoxCollider>();
    c->SetComponentTriggerEnabled(true);
    EXPECT_TRUE(legColl->isTrigger());
    c->SetComponentTriggerEnabled(false);
    EXPECT_FALSE(legColl->isTrigger());
}

TEST_F(CharacterAssembly, HalfSideToBackAndBackAgain) {
    CharacterItem* c = MakeCharacter();
    // The second argument picks the side, true for left. Arm and leg of that side move together,
    // and the back hair is pushed 1e-4 further back, from 1.4e-4 to 2.4e-4.
    c->SetHalfSideToBack(true, true);
    EXPECT_FLOAT_EQ(c->leftHand->transform->localPosition().z, 1e-4f);
    EXPECT_FLOAT_EQ(c->rightLeg->transform->localPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(c->backHair->transform->localPosition().z, 2.4e-4f);
    // Changing sides without a reset in between must bring the left side forward again, or both
    // halves would stay behind the body.
    c->SetHalfSideToBack(true, false);
    EXPECT_FLOAT_EQ(c->leftLeg->transform->localPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(c->rightHand->transform->localPosition().z, 1e-4f);
    c->SetHalfSideToBack(false, false);
    EXPECT_FLOAT_EQ(c->rightHand->transform->localPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(c->backHair->transform->localPosition().z, 1.4e-4f);
}

TEST_F(CharacterAssembly, AMissingRigLeavesPartsEmptyAndNothingFails) {
    // Only the root and a "Model" with a collider exist here, so every lookup of a body part finds
    // nothing.
    host::Object* root = world.createObject("Bare");
    world.createObject("Model", root)->addComponent<host::BoxCollider>();
    auto* c = root->addComponent<CharacterItem>();
    c->Init(Record());
    EXPECT_FALSE(c->body->transform);
    EXPECT_FALSE(c->face->eyeSprite);
    // These calls reach for parts that are not there, and the frames run the per-frame update on
    // them too. Each part has to be checked before use for the test to get to its end.
    c->SetHalfSideToBack(true, true);
    c->SetColliderEnabled(false);
    c->ChangeFaceAnimation(Face::State::Eat);
    c->SetHair(2);
    Frames(3);
    EXPECT_FLOAT_EQ(c->characterHeight, CharacterItem::MIN_HEIGHT);
}

TEST_F(CharacterAssembly, LockedOrAsleepTakesNothing) {
    CharacterItem* c = MakeCharacter();
    auto* headZone = c->head->transform->getComponent<ItemComponentTrigger>();
    BaseItem* hat = MakeItem(Row("hat"));
    c->isLock = true;
    // The callback returns the transform the item was attached to, or null when it is refused.
    EXPECT_EQ(headZone->OnAttachItem(hat, headZone), nullptr);
    EXPECT_FALSE(c->CanEatThings());
    c->isLock = false;
    c->ChangeFaceAnimation(Face::State::Sleep);
    EXPECT_EQ(headZone->OnAttachItem(hat, headZone), nullptr);
    // Going back to Default is what wakes the character; the same hat is then accepted, which
    // shows that the refusals left it free to attach.
    c->ChangeFaceAnimation(Face::State::Default);
    EXPECT_EQ(headZone->OnAttachItem(hat, headZone), c->head->transform.get());
    EXPECT_EQ(hat->attachType, BaseItem::AttachType::PutHead);
}

}  // namespace
}  // namespace characters_test
