// CZangenTeilung: the collar-tie division. Its ties (double ties: pairs of boards clamping the
// rafters at a height) lie on a horizontal tie-beam plane of its own (kind 7) and are placed beside
// or on the rafters of its reference roof plane, on the layers its mask selects, or by the base
// rules (mask 16). A ridge tie hangs on the edge position of a ridge purlin.
#pragma once

#include "model/computation/Teilung.h"
#include "model/openings/Auswechslung.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/Double.h"
#include "values/Int.h"

class CKantenPosition;
class CGesbeFla;
class CTraegerArray;
class CTraegerKante;
class CTraegerMultiPlane;

class CZangenTeilung : public CTeilung
{
    DECLARE_SERIAL(CZangenTeilung)
public:
    // The layers of the mask: ties left and right of a rafter, on its axis, positions made
    // inactive only, and the free distribution by the base rules.
    static constexpr WORD kLageLinks = 1;
    static constexpr WORD kLageRechts = 2;
    static constexpr WORD kLageAchse = 4;
    static constexpr WORD kLageInaktiv = 8;
    static constexpr WORD kLageFrei = 16;
    // The mask of the last distribution before any distribution ran: no mask at all.
    static constexpr LONG kKeineVerteilung = -1;
    // The choice a mask outside the choice table shows: ties on both sides.
    static constexpr int kStandardWahl = 2;
    // The error code the building computation raises when it cannot make a tie position, and the
    // message that tells the user; the message of a confirmation without a valid cross-section.
    static constexpr int kFehlerNichtErzeugt = IDS_ZANGE_NICHT_ERZEUGT;

    // The archive's constructor: a division with a new collar-tie pattern (in the store), no
    // reference plane, height 0, mask 16 and no last distribution. With bSpeichern it joins the
    // project store.
    explicit CZangenTeilung(BOOL bSpeichern = FALSE);
    // A division in the store on the reference plane at the height, a ridge tie with bFirst.
    CZangenTeilung(CTraegerFlaeche* pBezug, double dHoehe, BOOL bFirst);
    ~CZangenTeilung() override;

    // The division's base part, then version 8 (1 to 8 read): the trimmer template, then the
    // fields newest group first.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return IDS_KIND_DOUBLE_TIE; }
    int GetKennungsTyp() const override { return kZangenTeilung; }
    BOOL IsSparrenTeilung() const override { return FALSE; }
    // The base's values, then height, second height, layer choice, 40183, trimming switch, purlin
    // joint, the two offsets and the bolting.
    void RegisterWerte() override;
    int GetWertAnzahl() const override { return CTeilung::GetWertAnzahl() + 9; }

    // ----- The choice table: the dialog's layer choice 0..5 and the mask it stands for
    // A choice outside the table stands for the mask of the standard choice.
    static WORD MaskeAusWahl(int nWahl);
    // The choice of a mask; -1 for a mask the table does not hold.
    static int WahlAusMaske(int nMaske);
    // The choice the dialog shows for a mask: the standard choice for a mask the table does not hold.
    static int GezeigteWahl(int nMaske);

    // ----- Values
    // The height of the ties above the active storey's height.
    virtual double GetHoehe() const { return m_Hoehe.m_Value; }
    void SetHoehe(double dHoehe);
    WORD GetLagen() const { return m_wLagen; }
    void SetLagen(WORD wLagen) { m_wLagen = wLagen; }
    LONG GetLetzteLagen() const { return m_nLetzteLagen; }
    int GetLagenWahl() const { return m_LagenWahl.m_Value; }
    CTraegerFlaeche* GetBezugsTraegerFlaeche() const override;
    void SetBezugsTraegerFlaeche(CTraegerFlaeche* pFlaeche);
    // Whether the division stays valid against the object the main program checks it against;
    // its own check comes with the member kinds, until then it always stays.
    int PruefeGueltigkeit(CObject* pObjekt) const
    {
        (void)pObjekt;
        return 1;
    }
    BOOL IsFirstZange() const override { return m_nFirst != 0; }
    BOOL IsZangenTeilung() const override { return TRUE; }
    BOOL MitAuswechslungen() const override { return m_Auswechslungen.m_Value != 0; }
    CAuswechslung* GetWechselVorlage() override { return &m_WechselVorlage; }
    // The division lies on a tie-beam plane.
    int GetTraegerArt() const override;
    int GetVerbolzung() const { return m_Verbolzung.m_Value; }
    int GetPfettenStoss() const { return m_PfettenStoss.m_Value; }
    const Double& GetZweiteHoehe() const { return m_ZweiteHoehe; }
    const Double& GetVersatzLinks() const { return m_VersatzLinks; }
    // Set by the program, as a ridge purlin hands its cleat value on.
    void SetVersatzLinks(double dVersatz) { SetzeGesetzt(m_VersatzLinks, dVersatz); }
    const Double& GetVersatzRechts() const { return m_VersatzRechts; }
    int GetNachbarSuche() const { return m_NachbarSuche.m_Value; }
    // The reference plane's number; 0 without one.
    int GetReferenzNummer() const override;
    // Only an affine map moves the height: by the z of its translation.
    void Transformieren(const CAbbildung& abbildung) override;

    // ----- Distribution
    // The base rules only with mask 16; FALSE, nothing done, otherwise.
    BOOL Verteilen(CGesbeFla& set) override;
    // With mask 16 the base rules. Otherwise the free positions (mask 16) are taken out, the ties
    // placed at the rafters of the division on the reference plane (the unselected layers made
    // inactive), the members handed over from the saved copies, layers 1 and 2 put beside their
    // rafter by the widths, and the free positions put back. TRUE.
    BOOL UebernimmAenderungen(CGesbeFla& set) override;
    // For every rafter of the division in order, with g the tie pattern's width: layer 1 at
    // v - (w + g)/2, layer 4 at v, layer 2 at v + (w + g)/2 (v and w the rafter's value and width),
    // each where both of its tie lines meet the planes and the neighbours leave room; its rafter,
    // layer and the rafter's place in the list kept, a layer outside the mask made inactive.
    void ErzeugeZangenPositionen(const CTeilung& sparren, WORD wBits, const CTraegerArray& flaechen);
    // Whether both lines of a tie at p (p - f and p + f, f half the tie width), drawn across the
    // division's plane beyond its outline by 1.0, meet one of the planes.
    BOOL TrifftFlaechen(double p, const CTraegerArray& flaechen) const;
    // A tie of width w at v between the two positions; inactive neighbours make room.
    BOOL PasstZwischen(const CTeilungsPosition* pVorher, const CTeilungsPosition* pNachher, double v,
                       double w) const override;
    // Copies of the positions for the hand-over, only while the mask is the last distribution's.
    void SichernPositionen() override;
    // The members of the saved copies go to the current positions by index number through the
    // index map, each to the position of the same layer; patterns of their own and the inactive
    // flag go with them.
    void UebertrageHoelzer() override;
    // The base's deletion by the lock, the free positions kept.
    int VorbereitenVerteilung() override;
    // The members of every position, no void position deleted; the mark cleared.
    void Berechnen(CGesbeFla& set) override;
    // Unless bit 0x04 is given, the division follows its reference plane to the plane that now
    // stands for it and is marked for recomputation with bit 0x02; with 0x04 or without such a
    // plane it is deleted.
    void Aktualisieren(DWORD dwFlags) override;

    // ----- The planes
    // A ridge tie's edge position: the first in the store that holds this division.
    CKantenPosition* FindeKantenPosition() const;
    // The tie plane from the storey height, the height, the pattern's thickness and the values
    // handed to the tie-plane builder, in the carrier body; FALSE when none results, the old plane
    // then taken out of the body.
    BOOL ErzeugeTraegerFlaeche(CTraegerMultiPlane& koerper);

    // ----- The dialog (ZangenTeilungDialog.cpp)
    // The collar-tie input dialog on the member sheet; 0, nothing shown, without the sheet.
    int ZeigeDialog(UINT nCBID);
    // The choice of 40184 sets the mask at once.
    int OnUpdateDataItem(UINT nValueId, int nArgument) override;
    // A button of the dialog posts its command to the member sheet unless the sheet is busy.
    int OnDialogButton(UINT nCommandId) override;
    // OK: the mask from the choice; without a valid cross-section message 8093 and -1; the
    // division recomputed, message 8030 and -1 when a tie cannot be made; 0 on success.
    int EndData(UINT nCBID, void* uData) override;

private:
    void Initialisiere();
    // Takes the free positions (mask 16) out of the list into the given one.
    void NimmFreiePositionenHeraus(CTeilungsListe& freie);
    // Layer 1 and 2 ties moved beside their rafter by the two widths.
    void RichteAnSparrenAus();

    LONG m_nReserve1 = 0;
    LONG m_nReserve2 = 0;
    LONG m_nReserve3 = 0;
    CRefPointer<CTraegerFlaeche> m_pBezugsFlaeche;
    Double m_Hoehe;
    Double m_ZweiteHoehe;
    Int m_Verbolzung;
    Int m_LagenWahl;
    WORD m_wLagen = kLageFrei;
    Int m_NachbarSuche;
    Int m_Auswechslungen;
    LONG m_nLetzteLagen = kKeineVerteilung;
    Int m_PfettenStoss;
    Double m_VersatzLinks;
    Double m_VersatzRechts;
    LONG m_nFirst = 0;
    CZangenWechsel m_WechselVorlage;
};
DECLARE_RUNTIME_CLASS_OF(CZangenTeilung)

// Where two equally long meeting lines leave a choice, the plane of the smaller number, of the
// second on equal numbers; otherwise the shorter line's. The roof plane beside the edge that a tie at
// the height belongs to; null when the edge lacks a plane on either side, when neither meets the
// level or the one chosen is a side plane of a curved dormer.
CTraegerFlaeche* FindeZangenDachflaeche(double dHoehe, const CTraegerKante& kante);
