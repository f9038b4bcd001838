// CStossBearbeitung: the butt joint, which divides one member at a position along its axis by a
// joint profile: a straight halved joint, a hooklike halving, a hooked scarf joint, a blunt joint
// with or without a gap, a blunt joint whose first or second part is displaced, or a tenon, with
// bolts through the joint when asked. The member stays one member whose body holds the separate
// parts; the joint's cut faces carry the face kinds the machine transfer recognises. It is the base
// of the joints that divide or join members end to end.
//
// The profile (BildeSchnittflaechen) is a polyline in the plane of the member's axis X and its depth
// direction D (Z, or Y for the first-lap positions 2 and 4), with u along X from the joint centre
// and v along D from the side where v = 0; every segment becomes an unbounded face spanned by the
// segment and the across vector E, so the multi-plane cut along E divides the body into the parts on
// either side. With m half the lap length ℓ, t the lap thickness and d the depth:
//   blunt     (0, 0) (0, d)
//   straight  (−m, 0) (−m, d−t) (m, d−t) (m, d)       positions 2, 3: (−m, 0) (−m, t) (m, t) (m, d)
//   hooked    (−m, 0) (−m, t) (m, d−t) (m, d)
//   hooklike  (−m, 0) (−m, t) (a, b) (−a, d−b) (m, d−t) (m, d), the hook's slope α = atan((d−t)/ℓ),
//             s = (ℓ/cos α − t sin α)/2, a = −m + s cos α, b = t + s sin α
// and the lap kinds are mirrored along X for the positions 2 and 3.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/ObjPunkt.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/KoerperTeilen.h"
#include "model/machining/UngueltigerWert.h"
#include "values/Double.h"
#include "values/Int.h"

#include <vector>

class CMehrEbenenSchnitt;

class CStossBearbeitung : public CBaseBearbeitung
{
    DECLARE_SERIAL(CStossBearbeitung)
public:
    // The joint kinds.
    enum Art : int
    {
        kGerade = 1,
        kHaken = 2,
        kHakenblatt = 3,
        kStumpf = 4,
        kTrennen = 5,
        kErstesVersetzt = 6,
        kZweitesVersetzt = 7,
        kZapfen = 8
    };
    // The face kinds of the profile faces and of the end faces at a gap.
    static constexpr int kFlaecheGerade = 14;
    static constexpr int kFlaecheHaken = 15;
    static constexpr int kFlaecheHakenblatt = 16;
    static constexpr int kFlaecheMitFuge = 11;
    static constexpr int kFlaecheOhneFuge = 17;
    static constexpr int kFugeVorn = 18;
    static constexpr int kFugeHinten = 19;
    static constexpr int kFlaecheZapfen = 27;
    // The last entries of the dialog in the last-entry file.
    static constexpr const char* kSektion = "StossBearbeitung";
    static constexpr const char* kSchluesselLaenge = "BlattLaenge";
    static constexpr const char* kSchluesselLage = "LageDesErstenBlattes";
    // The lap length when the last-entry file has none, and the least length of the highlight body.
    static constexpr double kStandardLaenge = 0.5;

    // For reading: a straight halved joint of lap length 0.5 and thickness 0.01 at position 0.
    CStossBearbeitung();
    // The joint of the kind on the member at position 0, which leaves its body as it is; the lap
    // length comes from the last-entry file, the thickness and first-lap position from the member.
    // The joint enters the project store; a member may carry several.
    CStossBearbeitung(CBearbeitetesHolz& holz, int nArt);
    // While the computation runs the bolts leave the member.
    ~CStossBearbeitung() override;

    // The machining's part, then version 2 (1 read, without the bolts): the bolt bodies, then kind,
    // position, lap length, lap thickness, bolt count, bolt diameter and first-lap position.
    void Serialize(CArchive& ar) override;

    // ---- The dialog ----
    void CreateValueMap() override;
    void RegisterWerte() override;
    // The modeless dialog of the kind's inputs, the position measured from the area's reference
    // point, which becomes the member's start corner while the dialog is open.
    void DoDialog(BOOL bModal, UINT nCBID, void* uData) override;
    // A new reference point: the joint keeps its place on the member, the dialog shows the position
    // from the new point.
    void OnBezugsPunktChanged() override;
    // OK: a value the joint cannot use is told by name and the dialog stays open; else the values
    // taken over, the member computed anew, the command started again for the next joint.
    int EndData(UINT nCBID, void* uData) override;
    // The first value of the open dialog that the joint cannot use on its members; none when OK can
    // make it.
    virtual SUngueltigerWert PruefeWerte() const;
    // Cancel: a new joint leaves its members; a joint confirmed before keeps them and gets back the
    // values its dialog opened with. Every tool of the sheet ends, the picks are let go, "Dialogue
    // cancelled" is posted.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;

    // ---- What the member and its lists ask ----
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // A box of the member's section around the joint, at least 0.5 long; none for the blunt joints.
    CHolzMultiPlane* GetWahlkoerper(const CBearbeitetesHolz* pHolz = nullptr) const override;
    bool IstStossArt() const override { return true; }
    BOOL IstBlattOderStoss() const override { return TRUE; }
    BOOL SchneidetKontur() const override { return TRUE; }
    BOOL IstAusListeBearbeitbar() const override { return TRUE; }
    // Divides the member's body by the profile; whether it did. A profile that cannot be built leaves
    // the body as it was.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // ---- The steps of an application ----
    // The profile faces, the bolt start points and the bolt vector (its length the member's depth);
    // whether a profile was built.
    virtual BOOL BildeSchnittflaechen(CBearbeitetesHolz& holz, CRefObjectArray<CFlaeche>& flaechen,
                                      std::vector<CPunkt>& bohrungen, CPunkt& bohrrichtung);
    // The member's body made of the pieces: with a gap the end faces at the joint move back by half
    // the gap each, then every piece joins the body.
    virtual void TransferKoerper(CBearbeitetesHolz& holz, CRefObjectArray<CHolzMultiPlane>& stuecke);
    // Displaces every other part of the member for the shifted kinds, when this is its latest joint.
    void VersetzeHolz(CBearbeitetesHolz& holz);
    // The butt joint of the member's list with the highest running number; null when it has none.
    static CStossBearbeitung* GetLetzterStoss(const CBearbeitetesHolz& holz);
    // Draws the centre line of every butt joint of the member across the active area's view.
    void ErzeugeBlattMittenKanten();

    // Whether the joint's values make its profile on the member at the position (from the member's
    // start) with the first lap at the stored position nLage (1 to 4): the position leaves half the
    // lap length on either side within the member, a lap (a tenon) is longer and thicker than the
    // tolerance and thinner than the depth it is cut across takes; a gap is not below zero. The
    // first value it cannot use; none when the profile can be built.
    SUngueltigerWert PruefeProfil(const CBearbeitetesHolz& holz, double dPosition, int nLage) const;

    // The profile face kind and the drilling kind of the joint's kind.
    int GetFlaechenArtDesProfils() const;
    int GetBohrart() const;
    // The dialog's page title of the kind; 0 for none.
    UINT GetSeitenTitel() const;
    // The command that starts the pick of a joint of the same kind.
    UINT GetNeustartBefehl() const;

    Int m_Art;
    Double m_StossPosition;
    Double m_BlattLaenge;
    Double m_BlattDicke;
    Int m_AnzahlBohrungen;
    Double m_BohrDurchmesser;
    // 1 to 4; 0 to 3 while the dialog is open.
    Int m_LageDesErstenBlattes;
    CRefObjectArray<CBohrMultiPlane> m_BohrKoerper{1};
    // The tenon's edge distance, registered with the joint's values though no page shows it.
    Double m_RandAbstand;
    // The position as the dialog shows it, from the reference point; not stored.
    Double m_PositionZumBezug;
    Double m_BezugsAbstand;
    CRefPointer<CObjPunkt> m_pBezugsPunkt;

protected:
    // The stored values as the dialog opens, which a cancelled edit gets back.
    void MerkeWerte();
    // The bolts' values: a count and a diameter not below zero.
    SUngueltigerWert PruefeBolzen() const;
    // Cancel without the catch: a new joint leaves its members, which are computed without it; a
    // confirmed one gets back its values. Every tool of the sheet ends, "Dialogue cancelled" is posted.
    void BrichDialogAb();
    // A cancelled new joint leaves its members, which are computed without it.
    virtual void LoeseVonHoelzern();

    // The application after the turn request: the body cut by the profile into the pieces on its
    // two sides, handed to the member, the shifted parts displaced and the bolts drilled anew;
    // whether the body was divided. A failure is reported with the place, the body given back when
    // it came before the hand-over.
    BOOL TeileUndBohre(CBearbeitetesHolz& holz, LPCTSTR pszWo);
    // Takes the joint's bolts out of the member and drills them anew from the points.
    void BohreNeu(CBearbeitetesHolz& holz, const std::vector<CPunkt>& bohrungen, const CPunkt& bohrrichtung);
    // Takes the joint's bolts out of the member's list.
    void EntferneBohrungenAus(CBearbeitetesHolz& holz);
    // The depth of the member across which laps are cut: its width in a wall, else its height; the
    // kind's lap thickness from it: half, a quarter or a third for the lap kinds, all of it else.
    static double Tiefe(const CBearbeitetesHolz& holz);
    static double StandardDicke(const CBearbeitetesHolz& holz, int nArt);
    // The last face of the body of the kind; null when it has none.
    static CHolzFlaeche* LetzteFlaecheDerArt(const CHolzMultiPlane& koerper, int nArt);
    // The first-lap position one step back (1 to 4, 2 to 1, ...) and one step forward.
    static int LageZurueck(int nLage) { return nLage == 1 ? 4 : nLage - 1; }
    static int LageVor(int nLage) { return nLage == 4 ? 1 : nLage + 1; }
    // The stored first-lap position (1 to 4) of the dialog's 0-based choice on the member: one step on
    // for a wall member, whose position the opening turned one step back.
    static int LageDerWahl(int nWahl, const CBearbeitetesHolz& holz);

private:
    // The values a cancelled edit gets back.
    struct SWerte
    {
        int nArt = 0;
        double dPosition = 0.0, dLaenge = 0.0, dDicke = 0.0;
        int nAnzahl = 0;
        double dDurchmesser = 0.0;
        int nLage = 0;
    };

    // The distance of the member's start from the area's reference point, and the position the
    // dialog shows from it.
    void ZeigePositionVomBezug();
    // The position the dialog shows, measured from the member's start.
    double PositionVomAnfang() const { return m_PositionZumBezug.m_Value - m_BezugsAbstand.m_Value; }

    // The active area gets back its reference point and leaves the reference-point mode; its marker
    // lines go.
    void GibBereichZurueck();
    // The tenon's five planes round its cheeks and its end.
    BOOL BildeZapfenflaechen(CBearbeitetesHolz& holz, CRefObjectArray<CFlaeche>& flaechen,
                             std::vector<CPunkt>& bohrungen, CPunkt& bohrrichtung);

    mutable CRefPointer<CHolzMultiPlane> m_pWahlkoerper;
    SWerte m_vorDialog;
};
DECLARE_RUNTIME_CLASS_OF(CStossBearbeitung)
