// CBearbeitungsFolge: the machinings of one step of a member's update, held while they are applied.
#pragma once

#include "core/RefPointer.h"

#include <vector>

class CBaseBearbeitung;

using CBearbeitungsFolge = std::vector<CRefPointer<CBaseBearbeitung>>;
