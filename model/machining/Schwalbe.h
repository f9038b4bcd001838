// CSchwalbe: the dovetail, a tenon whose outline widens along its axis, and CSchwalbe_Schluesselloch,
// the hidden dovetail, which reaches only a given length into the tenon member's cross-section.
// The tenon machinery (Zapfen.h) finds the partner, measures the head face along the tenon axis
// from S to E and extrudes the outline by the strength; the dovetail gives the outline: with
// L = |E − S|, t = L·tan(α/2) for the cone angle α, d the unit vector from S to E and n = the face
// normal × d,
//   S + (w/2 + t)·n,  E + (w/2)·n,  E − (w/2)·n,  S − (w/2 + t)·n,
// an isosceles trapezoid of nominal width w at E, wider by 2t at S (α = 0 gives the tenon's
// rectangle). Every dovetail is made with recess mode 2: the recess at E applies only once it was set
// through the tenon's setter, and S moves inward by GetUeberstand, 0 for the dovetail and
// H − (length + recess) for the hidden one, H the tenon member's vertical cross-section extent.
#pragma once

#include "model/machining/Zapfen.h"
#include "values/Winkel.h"

class CSchwalbe : public CZapfen
{
    DECLARE_SERIAL(CSchwalbe)
public:
    // The version written; 1 (the cone angle only) and 2 are read.
    static constexpr WORD kVersion = 2;
    // The joint code for the transfer and the lists.
    static constexpr int kZapfenArt = 3;

    CSchwalbe() = default;
    // The dovetail of a member's automatic head connection at the end (0 the start): the settings'
    // values, orientation 1; entered in the store when asked.
    explicit CSchwalbe(int nAmEnde, BOOL bInDatenbank = FALSE);
    // The dovetail of the tenon member into the hole member, at the tenon member's end that meets
    // it; without bMitDialog the settings' values, with it unset values and the dialog opens.
    CSchwalbe(CBearbeitetesHolz* pLochHolz, CBearbeitetesHolz* pZapfenHolz, int nBeliebigerWinkel,
              BOOL bMitDialog, BOOL bInDatenbank);
    // The pick tool's: entry 1 the hole member, entry 2 the tenon member, every later entry gets a
    // copy when the dialog is confirmed.
    CSchwalbe(const std::vector<CRefPointer<CBearbeitetesHolz>>& auswahl, int nBeliebigerWinkel,
              BOOL bMitDialog, BOOL bInDatenbank);

    // ---- Overrides ----
    void RegisterWerte() override;
    // A changed value recomputes the tenon member when its hole member is found.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK: copies for the further picked members, the tenon member recomputed, the pick again.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: the dovetail leaves its members and the store.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // "Dove Tail connection" on the tenon member, "Dove Tail connection, hole" on any other.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    int GetKopfAnschlussArt() const override { return GetZapfenArt(); }
    bool IstSchwalbenArt() const override { return true; }
    // The recess at the start S is the shortening GetUeberstand.
    double GetAbsatzRechts() const override { return GetUeberstand(); }
    // The trapezoid above in place of the tenon's rectangle.
    void GetZapfenEcken(CPunkt ecken[4], const CEbene& ebene, const CPunkt& s, const CPunkt& e,
                        double dBreite) const override;
    // The trapezoid in the frame (o, u, v): a1 the wide end.
    void GetRahmenEcken(const SRahmen& rahmen) const override;
    // Width, strength, (length), recess, measure and cone angle on one page.
    void DoDialog(BOOL bModal, UINT nCBID, void* uData) override;

    // ---- The dovetail's own ----
    // 3 the dovetail, 11 the hidden one.
    virtual int GetZapfenArt() const { return kZapfenArt; }
    // The shortening at S; 0 for the dovetail.
    virtual double GetUeberstand() const { return 0.0; }
    // The tenon orientation for the tenon member into the hole member (0 or 1).
    static int ErmittleZapfenlage(const CBearbeitetesHolz& lochHolz, const CBearbeitetesHolz& zapfenHolz);

    // The full opening angle between the slanted sides, in radians.
    const Winkel& GetKonus() const { return m_Konus; }
    void SetKonus(double dRadiant) { m_Konus.SetBogenmass(dRadiant); }
    // The hidden dovetail's length along its axis from E.
    const Double& GetVerdecktLaenge() const { return m_VerdecktLaenge; }
    void SetVerdecktLaenge(double dLaenge) { SetzeGesetzt(m_VerdecktLaenge, dLaenge); }
    // The width, strength, recess and measure under their tenon names.
    const Double& GetBreite() const { return m_Dicke; }
    const Double& GetStaerke() const { return m_Laenge; }
    const Double& GetAbsatzWert() const { return m_AbsatzLinks; }
    const Double& GetMass() const { return m_Randabstand; }

    // The tenon's record, then version 2: the hidden length and the cone angle.
    void Serialize(CArchive& ar) override;

protected:
    // The settings' dovetail values (with bMitMassen the sizes too), recess mode 2.
    void UebernehmeSchwalbenEinstellungen(bool bMitMassen);
    // The copy for a further picked member takes this dovetail's sizes.
    void UebertrageSchwalbenWerte(CSchwalbe& kopie) const;

    Double m_VerdecktLaenge;
    Winkel m_Konus;
    int m_nBeliebigerWinkel = 0;
};
DECLARE_RUNTIME_CLASS_OF(CSchwalbe)

class CSchwalbe_Schluesselloch : public CSchwalbe
{
    DECLARE_SERIAL(CSchwalbe_Schluesselloch)
public:
    static constexpr WORD kVersion = 1;
    static constexpr int kZapfenArt = 11;

    CSchwalbe_Schluesselloch() = default;
    // As the dovetail for two members; the orientation from the hidden dovetail's rule: 0 when the
    // tenon member's Z axis is less vertical than its Y axis, else 1.
    CSchwalbe_Schluesselloch(CBearbeitetesHolz* pLochHolz, CBearbeitetesHolz* pZapfenHolz,
                             int nBeliebigerWinkel, BOOL bMitDialog, BOOL bInDatenbank);

    // "Hidden dove tail".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    int GetZapfenArt() const override { return kZapfenArt; }
    // H − (length + recess).
    double GetUeberstand() const override;

    // The dovetail's record, then version 1.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CSchwalbe_Schluesselloch)
