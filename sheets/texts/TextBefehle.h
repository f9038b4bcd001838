// The texts of every work sheet and the resets of the user's changes: a text hidden or shown again,
// a text hung on the cursor to be placed anew, and the removal of all user texts, angle dimensions
// and dimensions of the visible areas' drawings.
#pragma once

#include "platform/ui/CmdTarget.h"
#include "sprache/common/ids/GraphicsIds.h"

class CArbeitsBlatt;

// The resets beside the text commands of the text menu (sprache/common/ids/GraphicsIds.h).
enum : UINT
{
    ID_ZURUECKSETZEN_ALLES = 20083,
    ID_ZURUECKSETZEN_WINKEL = 20085,
    ID_MASSE_LOESCHEN = 36330
};

class CBlattTextBefehle : public CCmdTarget
{
public:
    explicit CBlattTextBefehle(CArbeitsBlatt& blatt) : m_Blatt(blatt) {}

    // The removal of a reset without its question.
    static void SetzeZurueck(CArbeitsBlatt& blatt, UINT nId);

protected:
    // On the hover text; nothing when it is no text.
    BOOL OnTextEigenschaft(UINT nId);
    // Asks first; Cancel changes nothing.
    BOOL OnZuruecksetzen(UINT nId);
    DECLARE_MESSAGE_MAP()

private:
    CArbeitsBlatt& m_Blatt;
};
