/*
 * Keeps a table of looks for brow, eye and mouth and chooses which entry is on the renderer. The
 * setters fill a table and then call the matching Reset method, which picks the entry from the
 * stored state and isIll. ChangeAnimation sets eye and mouth states when an animation starts, and
 * LatedUpdate advances a timed one until it falls back to Default. Nose and feature have no
 * states, so their sprites go straight to the renderer.
 */
#include "items/characters/Face.hpp"

namespace {

FaceSpriteData LookOf(const BodyData& row) {
    return {CharacterSheet::Sprite(CharacterSheet::List::Face, row.sprite), row.spriteX, row.spriteY};
}

// The index of each name is the enum value of the state it draws, so both orders must stay in
// step. Entry 0 is null because the Normal look comes from the chosen id, not from a shared row.
constexpr std::array<const char*, 4> EYE_VARIANTS{nullptr, "eyeClose", "eyeHappy", "eyeIll"};
constexpr std::array<const char*, 3> MOUTH_VARIANTS{nullptr, "mouthOpen", "mouthIll"};
constexpr std::array<const char*, 2> BROW_VARIANTS{nullptr, "browIll"};

}  // namespace

Face::Face(host::Transform* trans) : CharacterComponent(trans) {
    SetZ(trans, -1.0f);
    const auto part = [trans](const char* name, host::Handle<host::Transform>& object,
                              host::Handle<host::SpriteRenderer>& renderer, bool lift) {
        host::Transform* found = Find(trans, name);
        object = found;
        if (lift) SetZ(found, -1.0f);
        renderer = SpriteOf(found);
    };
    part("Brow", brow, browSprite, true);
    part("Eye", eye, eyeSprite, true);
    part("Nose", nose, noseSprite, true);
    part("Mouth", mouth, mouthSprite, true);
    part("Feature", feature, featureSprite, false);
}

template <std::size_t N>
bool Face::SetStateFeature(int& currentId, int id, const char* part, std::array<FaceSpriteData, N>& table,
                           const std::array<const char*, N>& variantRows) {
    if (id == 0) {
        currentId = 0;
        table[0] = {};
        return false;
    }
    const BodyData* row = CharacterSheet::Row(part, id);
    // An id without a row keeps the old id and look; a repeated id skips a needless redraw.
    if (!row || id == currentId) return false;
    currentId = id;
    table[0] = LookOf(*row);
    for (std::size_t i = 1; i < N; ++i) {
        // Variants don't depend on the id, so a filled one is kept; one whose row was missing is
        // tried again at the next new id.
        if (table[i].sprite) continue;
        if (const BodyData* variant = CharacterSheet::Row(variantRows[i])) table[i] = LookOf(*variant);
    }
    return true;
}

void Face::SetBrow(int id) {
    if (SetStateFeature(browId, id, BodyData::PARM_BROW, browSprites, BROW_VARIANTS)) ResetBrow();
}

void Face::SetEye(int id) {
    if (SetStateFeature(eyeId, id, BodyData::PARM_EYE, eyeSprites, EYE_VARIANTS)) ResetEye();
}

void Face::SetMouth(int id) {
    if (SetStateFeature(mouthId, id, BodyData::PARM_MOUTH, mouthSprites, MOUTH_VARIANTS)) ResetMouth();
}

void Face::SetPlainFeature(int& currentId, int id, const char* part, host::SpriteRenderer* renderer) {
    if (id == 0) {
        currentId = 0;
        if (renderer) renderer->setSprite(nullptr);
        return;
    }
    const BodyData* row = CharacterSheet::Row(part, id);
    if (!row || id == currentId) return;
    currentId = id;
    ChangeSprite(renderer, CharacterSheet::List::Face, *row);
}

void Face::SetNose(int id) {
    SetPlainFeature(noseId, id, BodyData::PARM_NOSE, noseSprite.get());
}

void Face::SetFeature(int id) {
    SetPlainFeature(featureId, id, BodyData::PARM_FEATURE, featureSprite.get());
}

// A variant whose row is missing shows an empty sprite at (0, 0): the reset never fails.
void Face::Show(host::SpriteRenderer* renderer, const FaceSpriteData& look) {
    ChangeSprite(renderer, look.sprite, look.x, look.y);
}

void Face::ResetEye() {
    // Illness hides every other eye state, even Close during sleep, but eyeState still records
    // changes and shows again once isIll is cleared.
    const EyeState shown = isIll ? EyeState::Ill : eyeState;
    Show(eyeSprite.get(), eyeSprites[static_cast<std::size_t>(shown)]);
}

void Face::ResetBrow() {
    const BrowState shown = isIll ? BrowState::Ill : browState;
    Show(browSprite.get(), browSprites[static_cast<std::size_t>(shown)]);
}

void Face::ResetMouth() {
    // An open mouth wins over illness: with isIll set, Open stays Open and only Normal turns into
    // Ill.
    const MouthState shown = isIll && mouthState == MouthState::Normal ? MouthState::Ill : mouthState;
    Show(mouthSprite.get(), mouthSprites[static_cast<std::size_t>(shown)]);
}

void Face::ChangeEyeState(EyeState val) {
    if (val == eyeState) return;
    eyeState = val;
    ResetEye();
}

void Face::ChangeMouthState(MouthState val) {
    if (val == mouthState) return;
    mouthState = val;
    ResetMouth();
}

void Face::ChangeBrowState(BrowState val) {
    if (val == browState) return;
    browState = val;
    ResetBrow();
}

void Face::IsIll(bool val) {
    isIll = val;
    ResetEye();
    ResetBrow();
    ResetMouth();
}

void Face::SetMouthScale(float scale) {
    if (host::Transform* trans = mouth.get()) trans->setLocalScale({scale, scale, trans->localScale().z});
}

bool Face::ChangeAnimation(State val) {
    // Only Default wakes a sleeping face; a blink or a meal asked for meanwhile is refused before
    // it touches timers or looks.
    if (val != State::Default && state == State::Sleep) return false;
    state = val;
    // An eat pulse cut short may leave the mouth at, say, 0.7, so an accepted change starts from
    // full size.
    SetMouthScale(1.0f);
    switch (val) {
        case State::Default:
            // The mouth keeps its state here, so an Open set elsewhere outlasts a blink.
            ChangeEyeState(EyeState::Normal);
            break;
        case State::Blink:
            animTimer = 0.0f;
            isClosing = true;
            ChangeEyeState(EyeState::Close);
            break;
        case State::Eat:
            animTimer = 0.0f;
            eatTimer = 0;
            ChangeEyeState(EyeState::Happy);
            ChangeMouthState(MouthState::Normal);
            break;
        case State::Sleep:
            ChangeEyeState(EyeState::Close);
            ChangeMouthState(MouthState::Normal);
            break;
        case State::Happy:
            animTimer = 0.0f;
            ChangeEyeState(EyeState::Happy);
            ChangeMouthState(MouthState::Normal);
            break;
    }
    return true;
}

void Face::LatedUpdate(float deltaTime) {
    switch (state) {
        case State::Happy:
            animTimer += deltaTime;
            if (animTimer >= HAPPY_TIME) ChangeAnimation(State::Default);
            break;
        case State::Eat:
            animTimer += deltaTime;
            if (animTimer < EAT_PULSE_TIME) {
                const float s = 2.0f * animTimer;
                // Even pulses shrink the mouth from 1.0 towards 0.6, odd ones grow it from 0.8
                // towards 1.2; at 0.1 s into a pulse, s is 0.2, giving 0.8 or 1.0.
                SetMouthScale(eatTimer % 2 == 0 ? 1.0f - s : 0.8f + s);
                break;
            }
            animTimer = 0.0f;
            ++eatTimer;
            // Nine pulses of at least 0.2 s make a meal last 1.8 s or slightly more, since time
            // past the end of a pulse is dropped.
            if (eatTimer >= EAT_PULSES) ChangeAnimation(State::Default);
            break;
        case State::Blink:
            if (!isClosing) break;
            animTimer += deltaTime;
            if (animTimer > BLINK_TIME) {
                isClosing = false;
                ChangeAnimation(State::Default);
            }
            break;
        case State::Default:
        case State::Sleep:
            break;
    }
}
