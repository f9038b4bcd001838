// CEingabe: one input item of a shown generated dialog, as the dialog description and its target
// meet it: enabled or not, shown or hidden, and its mode. The generated dialog makes the items and
// implements them with its windows; the description only links to them, and the link empties
// itself when the item goes.
#pragma once

#include "core/RefObject.h"

class CEingabe : public CObject, public CBaseRefObject
{
public:
    enum EMode
    {
        // Entered by the user.
        kModeEntered = 1,
        // Computed by the program from the other members of its group.
        kModeComputed = 2
    };

    // Disabling an item that has the focus first moves the focus to the next tab stop.
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual bool IsEnabled() const = 0;
    // Show code 5 shows, 0 hides.
    virtual void Show(int nShowCommand) = 0;
    virtual void SetMode(int nMode) = 0;
    virtual int GetMode() const = 0;
    // Paints the item again after its mode changed.
    virtual void Redraw() = 0;
    // A choice list keeps its first nAnzahl entries; any other item stays as it is.
    virtual void BehalteAuswahl(int nAnzahl) = 0;
};
