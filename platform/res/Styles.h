// Style, flag, key and language constants of resources, under the framework's names.
#pragma once

#include "platform/base/Types.h"

#define TAM_RESOURCE_SYMBOL(name, value) inline constexpr DWORD name = static_cast<DWORD>(value);
#include "platform/res/ResourceSymbols.def"
#undef TAM_RESOURCE_SYMBOL
