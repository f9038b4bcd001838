// CDialogTarget: the model object whose typed values a generated dialog edits. Values link back to
// the target that registered them; the link empties itself when the target dies. Model objects derive
// from it, so it lives with the values below the model; the value map and the dialog description come
// with the generated dialogs, which show it from the dialogs above.
#pragma once

#include "core/RefObject.h"

class CDialogTarget : public CRefObject
{
};
