// CBohrungsVerbindung: the drilled connection, holes through a first member and the members that
// cross it, as for bolted double ties. The holes run square to both members' length directions in a
// grid of Reihen along the first member and Spalten along the crossing one, spread evenly over the
// area where the two cross; each member gets the part of every hole that lies in its own body: the
// first member's parts are the drilling's Bohrkoerper, the others' parts its Gegenkoerper. The
// connection goes when none of its crossings can be drilled any more (the members run parallel or
// past each other's ends). Built on one member alone it drills a grid over a rectangle of the two
// lengths Anfang and Seitenabstand from the reference point (the slot machining's form).
#pragma once

#include "model/machining/Bohrung.h"

#include <vector>

class CBohrungsVerbindung : public CBohrung
{
    DECLARE_SERIAL(CBohrungsVerbindung)
public:
    // Members of another machining farther than this from the first member are no partners.
    static constexpr double kNaehe = 0.5;

    // One row and one column, no members.
    CBohrungsVerbindung();
    // The connection of two members; nArt 0 is the user's and opens the dialog, another kind takes
    // the settings' diameter. With bConnect it enters the project store.
    CBohrungsVerbindung(CBearbeitetesHolz& holz1, CBearbeitetesHolz& holz2, int nArt, bool bConnect);
    // The one-member form; its creator sets the reference point, the lengths, counts and diameter.
    CBohrungsVerbindung(CBearbeitetesHolz& holz, int nArt, bool bConnect);
    // The connection of the first member with the crossing ones; an older connection of the first
    // member with any of them is dissolved first.
    CBohrungsVerbindung(CBearbeitetesHolz& holz1, const std::vector<CBearbeitetesHolz*>& weitere, int nArt,
                        bool bConnect);

    // The drilling's record, then version 3 (1 to 4 read): rows, columns and the crossing members'
    // bodies; version 4 has the two flags first, versions 1 and 2 only the bodies (one row, one
    // column).
    void Serialize(CArchive& ar) override;

    // The drilling's values, then rows and columns.
    void RegisterWerte() override;
    // One page: the diameter, the counterbores, rows and columns.
    void DoDialog(BOOL bModal, UINT nCBID, void* uData) override;
    // OK: every member gets its part of the holes and the command starts again.
    int EndData(UINT nCBID, void* uData) override;
    // The diameter and the counterbores as the drilling's, then at least one row and one column.
    SUngueltigerWert PruefeWerte() const override;
    // Cancel: the holes leave the members and the connection leaves them and the project.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // "Connection drill hole  14,0 mm" (the diameter of its first hole, once it has one).
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    CHolzMultiPlane* GetWahlkoerper(const CBearbeitetesHolz* pHolz = nullptr) const override;
    // A member that goes takes its part of the holes along.
    BOOL OnHolzMessage(int nNachricht, CBearbeitetesHolz* pHolz) override;
    // Renews the member's part of the holes at each crossing with its partners. FALSE on a failure
    // and when no crossing could be drilled, whereupon the connection goes.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    BOOL IstVerbindung() const override { return TRUE; }
    BOOL IstHolzHolz() const override { return TRUE; }

    // The one-member form's grid of holes.
    BOOL BohreEinzelnesHolz(CBearbeitetesHolz& holz);
    // Whether another member of the connection lies flush with the face where the hole from s to t
    // starts (bStart) or ends (bEnde).
    void PruefeBuendig(const CBearbeitetesHolz& holz, const CPunkt& s, const CPunkt& t, BOOL& bStart,
                       BOOL& bEnde) const;
    // The counterbores of the hole from s to t: the first pair of values at free faces, the second
    // at faces against another member.
    void ErzeugeSenkungen(CBearbeitetesHolz& holz, const CPunkt& s, const CPunkt& t, BOOL bStart, BOOL bEnde);
    // Whether the connection joins the member and at least one of the others.
    static BOOL VerbindetHoelzer(const CBohrungsVerbindung& verbindung, const CBearbeitetesHolz* pHolz,
                                 const std::vector<CBearbeitetesHolz*>& weitere);
    // The member's first connection with any of the others, else a new one; it takes the diameter
    // and the two flags.
    static CBohrungsVerbindung* SucheOderErzeugeVerbindung(CBearbeitetesHolz& holz1,
                                                           const std::vector<CBearbeitetesHolz*>& weitere,
                                                           int nArt, const Double& durchmesser,
                                                           int nOhneWeitere, int nOhneErstes);

    CRefObjectArray<CBohrMultiPlane> m_Gegenkoerper{1};
    Int m_Reihen;
    Int m_Spalten;
    // Non-zero: no holes in the first member, or none in the others.
    Int m_OhneErstesHolz;
    Int m_OhneWeitereHoelzer;

private:
    // The store entry, kind, user flag and direction of every constructor.
    void Beginne(int nArt, bool bConnect);
    // The settings' diameter, or the dialog for the user's connection.
    void Vervollstaendige(int nArt);
    // The drill body of the member: the first member's part, else a crossing member's.
    void UebernimmTeil(CBearbeitetesHolz& holz, CBohrMultiPlane* pKoerper);
    // The member's part of the holes out of its list and out of the connection.
    void EntferneKoerperAus(CBearbeitetesHolz& holz) override;
    // The holes of the crossing of the two pieces, in holz's piece; FALSE when the crossing lies
    // beyond either member's length.
    BOOL BohreKreuzung(CBearbeitetesHolz& holz, CBearbeitetesHolz& erstes, CBearbeitetesHolz& kreuzendes,
                       const CHolzMultiPlane& erstesTeil, const CHolzMultiPlane& kreuzendesTeil);
    // Deletes the connection; the user hears of a connection he placed.
    void Aufloesen();

    // The members at the last application or load.
    CPtr<CBearbeitetesHolz> m_pErstesHolz;
    CPtr<CBearbeitetesHolz> m_pZweitesHolz;
};
DECLARE_RUNTIME_CLASS_OF(CBohrungsVerbindung)
