// The decorative member ends ("Profilierung"): a profile cut into one end of one member, seen in a
// plane through the member's length axis: a cove (CZierkopf_Konkav), a quarter round
// (CZierkopf_Konvex), an S-curve (CZierkopf_Geschweift), a segmental arch (CZierkopf_Rundbogen) or
// one or two inclined straight sections (CZierkopf_gerade_Abschnitte).
//
// The profile frame. The side value s (0 to 3, GetLage) chooses the member face the profile is cut
// from (the reference face) and with it
//   side direction S: +Z, +Y, −Z, −Y      cross direction Q: −Y, +Z, +Y, −Z      for s = 0, 1, 2, 3,
// and the profile depth h, the member's height for s = 0 and 2, its width for 1 and 3. The end
// code Art (5 the start, 6 the end) gives the outward direction O: −X at 5, +X at 6. The reference
// point P0 is the corner of the chosen end on the reference face. A profile point (w, d) lies w
// inward from the end and d below the reference face: P0 − w·O − d·S.
//
// Each profile builds an ordered chain of planes whose normals point into the material that goes
// (BildeSchnittEbenen); the cut takes the chain out of the body in one multi-plane cut, and the
// faces it made carry face kind 22 at the start, 23 at the end. A profile whose values give no
// sound shape builds no plane and leaves the body as it is.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Ebene.h"
#include "geometry/ObjKante.h"
#include "geometry/Punkt.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BaseBearbeitung.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"

#include <span>
#include <utility>
#include <vector>

class CZierkopfMakro;

class CZierkopf_Base : public CBaseBearbeitung
{
    DECLARE_DYNAMIC(CZierkopf_Base)
public:
    // The version written; 1 to 3 are read.
    static constexpr WORD kVersion = 3;
    // The shape types.
    enum Form : int
    {
        kKonkav = 0,
        kKonvex = 1,
        kGeschweift = 2,
        kRundbogen = 3,
        kGeradeAbschnitte = 4
    };
    // The face kinds of the cut faces at the start and at the end.
    static constexpr int kFlaecheAmAnfang = 22;
    static constexpr int kFlaecheAmEnde = 23;
    // A step, a foot or a straight part is built only above it.
    static constexpr double kMindestStufe = 0.001;
    // An arc is built only for a radius above it.
    static constexpr double kMindestRadius = 0.02;
    // A picked member end: the member and its end face kind (5 the start, 6 the end).
    using Kopf = std::pair<CBearbeitetesHolz*, int>;

    // The profile frame of the member (see the top of this file); h is 0 without a body.
    struct SProfilRahmen
    {
        CPunkt p0, o, s, q;
        double h = 0.0;
        // The point (w, d) of the profile.
        CPunkt Punkt(double w, double d) const { return p0 - w * o - d * s; }
        // The direction a·O + b·S.
        CPunkt Richtung(double a, double b) const { return a * o + b * s; }
    };

    // ---- What the lists, the dialog and the machine transfer read ----
    int GetFormTyp() const { return m_nFormTyp; }
    // The end code: 5 the start, 6 the end.
    int GetArt() const { return m_Art.m_Value; }
    // The side value of the dialog, 0 to 3.
    int GetSeitenwert() const { return m_Seite.m_Value; }
    // The effective side: the machining's turn, one more for a member whose pattern lies turned and
    // one more for a log; above 3 it wraps to 0.
    int GetLage() const;
    // The face kind every cut face gets: 22 at the start, 23 at the end.
    virtual int GetFlaechenart() const;
    // The number of profile values: the three base lengths and the shape's own.
    virtual int GetAnzahlWerte() const { return 3; }
    // Profile value n, from 1: R, T and F, then the shape's own values in their order (angles in
    // radians); 0 outside 1 to GetAnzahlWerte.
    virtual double GetMass(int n) const;
    // The corner of the chosen end on the reference face; the origin without member or body.
    CPunkt GetProfilPunkt() const;
    // The frame of the member; h 0 without a body.
    SProfilRahmen ProfilRahmen(const CBearbeitetesHolz& holz) const;
    // The body faces the last cut made, one per plane that met the body.
    const CRefObjectArray<CFlaeche>& GetFlaechen() const { return m_Flaechen; }
    // The outline in the profile frame (from P0, x along O, y along S), filled by
    // BildeSchnittEbenen with bKontur.
    const CRefObjectArray<CObjKante>& GetKontur() const { return m_Kontur; }

    // Appends the profile's planes in profile order, each normal into the material that goes;
    // sets bWinkelGross for the cut; with bKontur the outline is built anew too. Nothing for a
    // member without body or values that give no sound shape.
    virtual void BildeSchnittEbenen(std::vector<CEbene>& ebenen, bool& bWinkelGross, bool bKontur) = 0;

    // ---- Overrides ----
    void CreateValueMap() override;
    void RegisterWerte() override;
    // The side value 40664 turns the profile (brought into 0 to 3); every change previews the cut
    // on the member.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK: every further picked end gets a profile with these values, the picked members are
    // computed anew, and the command starts again.
    int EndData(UINT nCBID, void* uData) override;
    // Load (6011) and Save (6012) of a macro; 1.
    int OnDialogButton(UINT nCommandId) override;
    // Cancel: the profile leaves its member and the project, which is computed anew.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // The profile's name on the member.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // The faces the last cut made, as one body, for highlighting.
    CHolzMultiPlane* GetWahlkoerper(const CBearbeitetesHolz* pHolz = nullptr) const override;
    // The profile out of the member's body; FALSE when the cut failed. A profile that lost its
    // member deletes itself.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    BOOL SchneidetKontur() const override { return TRUE; }
    BOOL IstAusListeBearbeitbar() const override { return TRUE; }
    // -1 at the start, 1 at the end; 0 for a member it does not shape.
    int GetKopfSeite(const CBearbeitetesHolz* pHolz = nullptr) const override;
    // The shape's values, then the side value, on one page with Load and Save.
    void DoDialog(BOOL bModal, UINT nCBID, void* uData) override;

    // ---- The macros ----
    // Saves the values and the outline as a macro file the user names; whether one was written.
    BOOL SpeichereMakro();
    // Takes over the values of a macro file the user chooses, lengths scaled by the member heights;
    // the member is computed anew whatever was chosen.
    void LadeMakro();
    // The shape's values into the macro, and back scaled by k (angles as they are).
    virtual void InMakro(CZierkopfMakro& makro) const;
    virtual void AusMakro(const CZierkopfMakro& makro, double k);

    // The machining's part, then version 3: the reserve value (version 3), the faces (2 and 3), the
    // shape type, the reserve number, the end code and R, T, F. The shape's own record follows.
    void Serialize(CArchive& ar) override;

    // R, T and F: radius, step and foot of the concave and convex profiles.
    Double m_Radius;
    Double m_Stufe;
    Double m_Fuss;

protected:
    CZierkopf_Base() = default;
    // The profile of the picked end: it enters the store, joins the member and takes its side;
    // with a template it copies the template's values, without one it sets the defaults, cuts the
    // member and opens its dialog. The further picked ends get their copies on OK.
    void Beginne(int nFormTyp, CBearbeitetesHolz& holz, int nArt, const CZierkopf_Base* pVorlage,
                 const std::vector<Kopf>& auswahl);
    // The defaults for the profile depth h, and the values of a profile of the same shape.
    virtual void SetzeVorgaben(double h) = 0;
    virtual void KopiereWerte(const CZierkopf_Base& vorlage) = 0;
    // A profile of the same shape with these values for the member's end.
    virtual CZierkopf_Base* Kopie(CBearbeitetesHolz& holz, int nArt) const = 0;
    // The dialog's title and its items, the side value excluded.
    virtual UINT GetTitelId() const = 0;
    virtual std::span<const UINT> GetDialogWerte() const = 0;
    // The text id of the profile's name on the member.
    virtual UINT GetTextId() const = 0;
    // The failure text of the profile's operations: the class name.
    virtual LPCTSTR GetKlassenName() const = 0;

    // What the concave and convex profiles share: R = 0.35 h, T = F = 0.15 h; R (its value, marked
    // set), T and F of the template; R, T and F in the dialog.
    void SetzeStufenVorgaben(double h);
    void KopiereStufenWerte(const CZierkopf_Base& vorlage);
    static std::span<const UINT> StufenWerte();

    // The outline edge from the point (model space) to the next, both taken into the profile frame;
    // from the last edge's end without a start. Only while building with bKontur.
    void AddKontur(const CPunkt& bis);
    void AddKontur(const CPunkt& von, const CPunkt& bis);
    // Starts the outline (emptied) when bKontur is set.
    void BeginneKontur(const SProfilRahmen& rahmen, bool bKontur);

private:
    BOOL Schneide(CBearbeitetesHolz& holz);
    // The member computed anew without its machinings, then cut, and the sheet redrawn.
    void Vorschau();
    void Abschliessen(UINT nNeustart);

    CRefObjectArray<CFlaeche> m_Flaechen{1};
    // The ends picked with this one, in pick order; not stored.
    std::vector<std::pair<CPtr<CBearbeitetesHolz>, int>> m_Auswahl;
    CRefObjectArray<CObjKante> m_Kontur{0};
    // The frame the outline is built in; set only while bKontur.
    bool m_bKontur = false;
    SProfilRahmen m_KonturRahmen;
    // Stored, never read.
    Double m_Reserve;
    int m_nFormTyp = kKonkav;
    int m_nReserve = 0;
    Int m_Art;
    Int m_Seite;
    // The body GetWahlkoerper answered, held until its next call.
    mutable CRefPointer<CHolzMultiPlane> m_pWahlKoerper;
};
DECLARE_RUNTIME_CLASS_OF(CZierkopf_Base)

// The cove: an uncut band at the reference face, a step T, a cove of radius R, a second step T and
// the foot F at the opposite face, set back 2T + R from the end.
class CZierkopf_Konkav : public CZierkopf_Base
{
    DECLARE_SERIAL(CZierkopf_Konkav)
public:
    static constexpr WORD kVersion = 1;
    CZierkopf_Konkav() = default;
    // The profile at the member's end 5 or 6, with the values of the template or its defaults.
    CZierkopf_Konkav(CBearbeitetesHolz& holz, int nArt, const CZierkopf_Konkav* pVorlage,
                     const std::vector<Kopf>& auswahl);
    void BildeSchnittEbenen(std::vector<CEbene>& ebenen, bool& bWinkelGross, bool bKontur) override;
    void Serialize(CArchive& ar) override;

protected:
    void SetzeVorgaben(double h) override { SetzeStufenVorgaben(h); }
    void KopiereWerte(const CZierkopf_Base& vorlage) override { KopiereStufenWerte(vorlage); }
    CZierkopf_Base* Kopie(CBearbeitetesHolz& holz, int nArt) const override;
    UINT GetTitelId() const override;
    std::span<const UINT> GetDialogWerte() const override { return StufenWerte(); }
    UINT GetTextId() const override;
    LPCTSTR GetKlassenName() const override { return "CZierkopf_Konkav"; }
};
DECLARE_RUNTIME_CLASS_OF(CZierkopf_Konkav)

// The quarter round of radius R about a centre inside the material, after a step T, above the
// foot F.
class CZierkopf_Konvex : public CZierkopf_Base
{
    DECLARE_SERIAL(CZierkopf_Konvex)
public:
    static constexpr WORD kVersion = 1;
    CZierkopf_Konvex() = default;
    CZierkopf_Konvex(CBearbeitetesHolz& holz, int nArt, const CZierkopf_Konvex* pVorlage,
                     const std::vector<Kopf>& auswahl);
    void BildeSchnittEbenen(std::vector<CEbene>& ebenen, bool& bWinkelGross, bool bKontur) override;
    void Serialize(CArchive& ar) override;

protected:
    void SetzeVorgaben(double h) override { SetzeStufenVorgaben(h); }
    void KopiereWerte(const CZierkopf_Base& vorlage) override { KopiereStufenWerte(vorlage); }
    CZierkopf_Base* Kopie(CBearbeitetesHolz& holz, int nArt) const override;
    UINT GetTitelId() const override;
    std::span<const UINT> GetDialogWerte() const override { return StufenWerte(); }
    UINT GetTextId() const override;
    LPCTSTR GetKlassenName() const override { return "CZierkopf_Konvex"; }
};
DECLARE_RUNTIME_CLASS_OF(CZierkopf_Konvex)

// The S-curve: an end line inclined by W from the end face down to the height H0, then a cubic
// curve over the length L through a high point of height H1 and a low point of height H2 to the
// height H3 (heights above the opposite face). Built only for 45° < W < 135°, H0 ≤ 0.8 h,
// H1 ≤ 0.95 h, H3 ≤ 0.95 h and L > h.
class CZierkopf_Geschweift : public CZierkopf_Base
{
    DECLARE_SERIAL(CZierkopf_Geschweift)
public:
    static constexpr WORD kVersion = 1;
    // The curve's planes and the steps between them: L/14 apart.
    static constexpr int kKurvenEbenen = 15;
    CZierkopf_Geschweift() = default;
    CZierkopf_Geschweift(CBearbeitetesHolz& holz, int nArt, const CZierkopf_Geschweift* pVorlage,
                         const std::vector<Kopf>& auswahl);
    int GetAnzahlWerte() const override { return 9; }
    double GetMass(int n) const override;
    void RegisterWerte() override;
    void BildeSchnittEbenen(std::vector<CEbene>& ebenen, bool& bWinkelGross, bool bKontur) override;
    void InMakro(CZierkopfMakro& makro) const override;
    void AusMakro(const CZierkopfMakro& makro, double k) override;
    void Serialize(CArchive& ar) override;

    Winkel m_Winkel;
    Double m_HoeheEnde;
    Double m_HoeheTief;
    Double m_HoeheHoch;
    Double m_HoeheKurvenende;
    Double m_Laenge;

protected:
    void SetzeVorgaben(double h) override;
    void KopiereWerte(const CZierkopf_Base& vorlage) override;
    CZierkopf_Base* Kopie(CBearbeitetesHolz& holz, int nArt) const override;
    UINT GetTitelId() const override;
    std::span<const UINT> GetDialogWerte() const override;
    UINT GetTextId() const override;
    LPCTSTR GetKlassenName() const override { return "CZierkopf_Geschweift"; }
};
DECLARE_RUNTIME_CLASS_OF(CZierkopf_Geschweift)

// The segmental arch cut from the opposite face: chord C on that face, rise F', its middle E from
// the end. Built only for a rise above 0 and below half the chord.
class CZierkopf_Rundbogen : public CZierkopf_Base
{
    DECLARE_SERIAL(CZierkopf_Rundbogen)
public:
    static constexpr WORD kVersion = 1;
    static constexpr int kBogenEbenen = 11;
    CZierkopf_Rundbogen() = default;
    CZierkopf_Rundbogen(CBearbeitetesHolz& holz, int nArt, const CZierkopf_Rundbogen* pVorlage,
                        const std::vector<Kopf>& auswahl);
    int GetAnzahlWerte() const override { return 6; }
    double GetMass(int n) const override;
    void RegisterWerte() override;
    void BildeSchnittEbenen(std::vector<CEbene>& ebenen, bool& bWinkelGross, bool bKontur) override;
    void InMakro(CZierkopfMakro& makro) const override;
    void AusMakro(const CZierkopfMakro& makro, double k) override;
    void Serialize(CArchive& ar) override;

    // The arch's geometry for chord, rise and middle: the centre's distance beyond the opposite
    // face d0, the radius and the half angle; false when the values give no arch.
    struct SBogen
    {
        double d0 = 0.0, r = 0.0, alpha = 0.0;
    };
    static bool Bogen(double dSehne, double dStich, SBogen& bogen);

    Double m_Sehne;
    Double m_Stich;
    Double m_Abstand;

protected:
    void SetzeVorgaben(double h) override;
    void KopiereWerte(const CZierkopf_Base& vorlage) override;
    CZierkopf_Base* Kopie(CBearbeitetesHolz& holz, int nArt) const override;
    UINT GetTitelId() const override;
    std::span<const UINT> GetDialogWerte() const override;
    UINT GetTextId() const override;
    LPCTSTR GetKlassenName() const override { return "CZierkopf_Rundbogen"; }
};
DECLARE_RUNTIME_CLASS_OF(CZierkopf_Rundbogen)

// One inclined section from the depth T1 at the angle A1, or two when T2 is set and A2 differs
// from A1 (angles from the end face). Its cut faces carry the end face kind, 5 or 6.
class CZierkopf_gerade_Abschnitte : public CZierkopf_Base
{
    DECLARE_SERIAL(CZierkopf_gerade_Abschnitte)
public:
    static constexpr WORD kVersion = 1;
    CZierkopf_gerade_Abschnitte() = default;
    CZierkopf_gerade_Abschnitte(CBearbeitetesHolz& holz, int nArt,
                                const CZierkopf_gerade_Abschnitte* pVorlage,
                                const std::vector<Kopf>& auswahl);
    int GetAnzahlWerte() const override { return 7; }
    double GetMass(int n) const override;
    int GetFlaechenart() const override { return GetArt(); }
    void RegisterWerte() override;
    void BildeSchnittEbenen(std::vector<CEbene>& ebenen, bool& bWinkelGross, bool bKontur) override;
    void InMakro(CZierkopfMakro& makro) const override;
    void AusMakro(const CZierkopfMakro& makro, double k) override;
    void Serialize(CArchive& ar) override;

    Double m_Tiefe1;
    Winkel m_Winkel1;
    Double m_Tiefe2;
    Winkel m_Winkel2;

protected:
    void SetzeVorgaben(double h) override;
    void KopiereWerte(const CZierkopf_Base& vorlage) override;
    CZierkopf_Base* Kopie(CBearbeitetesHolz& holz, int nArt) const override;
    UINT GetTitelId() const override;
    std::span<const UINT> GetDialogWerte() const override;
    UINT GetTextId() const override;
    LPCTSTR GetKlassenName() const override { return "CZierkopf_gerade_Abschnitte"; }
};
DECLARE_RUNTIME_CLASS_OF(CZierkopf_gerade_Abschnitte)
