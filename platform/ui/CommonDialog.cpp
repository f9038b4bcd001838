/*
 * Defines the run-time class data of CCommonDialog, with CDialog as base.
 */
#include "platform/ui/CommonDialog.h"

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
