#pragma once
// A material: a shader and the float properties it reads. Each renderer owns its own instance.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "host/render/shader.hpp"
#include "host/render/texture.hpp"

namespace host {

class Material {
  public:
    explicit Material(const Shader& shader = Shader::spriteDefault());
    Material(const Material& other);
    Material& operator=(const Material& other);
    ~Material();

    const Shader& shader() const { return *shader_; }
    void setShader(const Shader& shader) { shader_ = &shader; }
    // False (and the shader unchanged) for a name the host does not know.
    bool setShader(std::string_view name);

    void setFloat(int propertyId, float value);
    void setFloat(std::string_view name, float value) { setFloat(shaderPropertyId(name), value); }
    // fallback when the property was never set.
    float getFloat(int propertyId, float fallback = 0.0f) const;
    float getFloat(std::string_view name, float fallback = 0.0f) const {
        return getFloat(shaderPropertyId(name), fallback);
    }
    bool hasFloat(int propertyId) const;

    // "_MainTex": when set, drawn in place of the sprite's texture (a render target shown on a quad).
    void setMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }
    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }

    // Live instances, so tests can tell that renderers free the materials they own.
    static int liveCount();

  private:
    const Shader* shader_;
    // A handful of properties per material: a flat list beats a map.
    std::vector<std::pair<int, float>> floats_;
    std::shared_ptr<Texture> mainTexture_;
};

}  // namespace host
