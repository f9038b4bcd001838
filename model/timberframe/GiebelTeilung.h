// CGiebelTeilung: a gable division, dividing a timber-frame wall at a height where the lower
// part's head plates and the upper part's bottom plates are stacked. House sides keep theirs in an
// array; the timber-frame subsystem fills the class in with its values and its stored form.
#pragma once

#include "values/target/DialogTarget.h"

class CGiebelTeilung : public CDialogTarget
{
    DECLARE_DYNAMIC(CGiebelTeilung)
};
DECLARE_RUNTIME_CLASS_OF(CGiebelTeilung)

using CGiebelTeilungsArr = CRefObjectArray<CGiebelTeilung>;
