#pragma once
// The content asset that is an ordered list of sprites (an entry may be empty): the host's atlas asset.
#include "host/bundle/asset.hpp"

using AtlasData = host::AtlasData;
