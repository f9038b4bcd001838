/*
 * Defines the run-time class data of CTamDlgBar, with CDialogBar as base.
 */
#include "app/frame/TamDlgBar.h"

IMPLEMENT_DYNAMIC(CTamDlgBar, CDialogBar)
