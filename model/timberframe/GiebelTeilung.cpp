/*
 * Supplies the runtime class information that lets MFC identify a CGiebelTeilung dynamically.
 */
#include "model/timberframe/GiebelTeilung.h"

IMPLEMENT_DYNAMIC(CGiebelTeilung, CDialogTarget)
