// Resource ids shared by the programs and every language library. The resource scripts include this
// hub; code includes the ids of its subsystem, so that a new id recompiles only the code of that
// subsystem.
#pragma once

#include "ids/CommandIds.h"
#include "ids/ComputationIds.h"
#include "ids/ConstructionIds.h"
#include "ids/DialogIds.h"
#include "ids/DrawingIds.h"
#include "ids/FileDialogIds.h"
#include "ids/FrameIds.h"
#include "ids/GraphicsIds.h"
#include "ids/GroundPlanIds.h"
#include "ids/HolzDialogIds.h"
#include "ids/MemberIds.h"
#include "ids/MemberKindIds.h"
#include "ids/MessageIds.h"
#include "ids/OpeningIds.h"
#include "ids/PurlinIds.h"
#include "ids/RoofIds.h"
#include "ids/ServiceIds.h"
#include "ids/SettingsIds.h"
#include "ids/SheetIds.h"
#include "ids/ShellIds.h"
#include "ids/StoreIds.h"
#include "ids/TimberListIds.h"
#include "ids/UnitIds.h"
#include "ids/ViewIds.h"
