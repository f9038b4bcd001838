/*
 * Defines the run-time class data of CNotSupportedException, with CException as base.
 */
#include "app/frame/GenericDialogLink.h"

IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
