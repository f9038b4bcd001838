// CDialogTarget: the model object whose typed values a generated dialog edits. Values link back to
// the target that registered them; the link empties itself when the target dies. The value map,
// the dialog description and showing come with the generated dialogs.
#pragma once

#include "core/RefObject.h"

class CDialogTarget : public CRefObject
{
};
