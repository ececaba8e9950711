/*
 * Destroys the loader together with its bundle hold; repeated calls do nothing.
 */
#include "core/assets/SpriteLoaderData.hpp"

void SpriteLoaderData::Dispose() {
    if (loader) loader->Destroy(true);
    loader.reset();
}
