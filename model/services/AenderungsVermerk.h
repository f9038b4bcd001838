// SAenderungsVermerk and CBefehlsKlammer: the building model notes what changed instead of redrawing
// the views from inside its computations, and the views are brought up to date once, through the
// document's update hint, when the command that started the work ends: a command of the main
// frame's menus and bars, a key, click or command on a sheet, the OK or Cancel of a generated
// dialog. A change noted outside any command is handed on at once, as a command of its own (a
// modeless dialog's live preview). Every folder of the model notes its changes here; the change of
// one ground plan is noted through its own VermerkeAenderung (model/groundplan/HausGrund.h), which
// names its storey.
#pragma once

#include "core/ScopedInstall.h"

class CGeschoss;
class CHausGrund;

// What changed while a command ran: the kinds of change, and the storey and the ground plan (whose
// roof changed) while every change named that one; null when changes named several or none.
struct SAenderungsVermerk
{
    enum EArt : unsigned
    {
        // The ground plan: its sides, their values and roof definitions, an imported storey.
        kGrundriss = 1,
        // A roof computed from the ground plan.
        kDach = 2,
        // Members and their machining.
        kHoelzer = 4
    };

    unsigned nArten = 0;
    const CGeschoss* pGeschoss = nullptr;
    const CHausGrund* pHausGrund = nullptr;

    bool IsLeer() const { return nArten == 0; }
    void Vermerke(unsigned nArt, const CGeschoss* pInGeschoss, const CHausGrund* pInHausGrund);
};

// Notes a change of the model for the views (kinds of SAenderungsVermerk::EArt): of the ground plan
// on the storey (null: of none in particular), or of the storey.
void VermerkeAenderung(unsigned nArt, const CGeschoss* pGeschoss = nullptr,
                       const CHausGrund* pHausGrund = nullptr);
void VermerkeAenderung(unsigned nArt, const CGeschoss& geschoss);

// The span of one command. When the outermost ends and a change was noted meanwhile, the note goes
// to the views once (CAnsichtenNachfuehrung); a command that changed nothing asks for no update. A
// command left by an exception updates nothing: its note waits for the next command that ends.
class CBefehlsKlammer
{
public:
    CBefehlsKlammer();
    // Only the outermost bracket's update throws, and never while an exception unwinds.
    ~CBefehlsKlammer() noexcept(false);
    CBefehlsKlammer(const CBefehlsKlammer&) = delete;
    CBefehlsKlammer& operator=(const CBefehlsKlammer&) = delete;

private:
    const int m_nAusnahmen;
};

// The update of the views with the note of a command that ended (hint 7). The document installs
// its own; the plain one shows nothing.
class CAnsichtenNachfuehrung : public CInstallierbar<CAnsichtenNachfuehrung>
{
public:
    virtual ~CAnsichtenNachfuehrung() = default;

    virtual void AnsichtenNachfuehren(const SAenderungsVermerk& vermerk) { (void)vermerk; }
};
