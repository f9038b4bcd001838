/*
 * Only the run-time class is defined here; the layer's virtuals are inline defaults.
 */
#include "model/walls/FachwerkLage.h"

IMPLEMENT_DYNAMIC(CFachwerkLage, CDialogTarget)
