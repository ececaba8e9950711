/*
 * Holds a shader, a list of float properties and an optional main texture, and counts the living
 * instances. Copies get their own floats but share the shader and the texture.
 */
#include "host/render/material.hpp"

#include <atomic>

namespace host {
namespace {
std::atomic<int> gLiveMaterials{0};
}

// Only the address is kept, so the shader must outlive the material.
Material::Material(const Shader& shader) : shader_(&shader) {
    ++gLiveMaterials;
}

Material::Material(const Material& other)
    : shader_(other.shader_), floats_(other.floats_), mainTexture_(other.mainTexture_) {
    // The destructor also runs for copies, so each copy has to count itself.
    ++gLiveMaterials;
}

Material& Material::operator=(const Material& other) {
    shader_ = other.shader_;
    floats_ = other.floats_;
    mainTexture_ = other.mainTexture_;
    return *this;
}

Material::~Material() {
    --gLiveMaterials;
}

int Material::liveCount() {
    return gLiveMaterials.load();
}

bool Material::setShader(std::string_view name) {
    const Shader* shader = Shader::find(name);
    if (!shader) return false;
    shader_ = shader;
    return true;
}

void Material::setFloat(int propertyId, float value) {
    // Replacing in place keeps each id in the list once, so the lookups can stop at the first
    // match.
    for (auto& [id, stored] : floats_) {
        if (id == propertyId) {
            stored = value;
            return;
        }
    }
    floats_.emplace_back(propertyId, value);
}

float Material::getFloat(int propertyId, float fallback) const {
    for (const auto& [id, stored] : floats_) {
        if (id == propertyId) return stored;
    }
    return fallback;
}

bool Material::hasFloat(int propertyId) const {
    for (const auto& entry : floats_) {
        if (entry.first == propertyId) return true;
    }
    return false;
}

}  // namespace host
