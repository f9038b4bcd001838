// The parts of a window or door that an opening holds beside its hole: the frame CRahmen, the
// reveal CLeibung, the pane CScheibe and the door leaf CTuerFlaeche. Until the windows and doors
// build them these are empty objects that keep their place in an opening's stored form; each is
// stored as its dialog target's part alone.
#pragma once

#include "values/target/DialogTarget.h"

class CRahmen : public CDialogTarget
{
    DECLARE_SERIAL(CRahmen)
};
DECLARE_RUNTIME_CLASS_OF(CRahmen)

class CLeibung : public CDialogTarget
{
    DECLARE_SERIAL(CLeibung)
};
DECLARE_RUNTIME_CLASS_OF(CLeibung)

class CScheibe : public CDialogTarget
{
    DECLARE_SERIAL(CScheibe)
};
DECLARE_RUNTIME_CLASS_OF(CScheibe)

class CTuerFlaeche : public CDialogTarget
{
    DECLARE_SERIAL(CTuerFlaeche)
};
DECLARE_RUNTIME_CLASS_OF(CTuerFlaeche)
