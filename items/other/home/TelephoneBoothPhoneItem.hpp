#pragma once
// A telephone receiver: picked up, carried and put down like any item, with nothing of its own.
#include "items/framework/BaseItem.hpp"

class TelephoneBoothPhoneItem : public BaseItem {};
