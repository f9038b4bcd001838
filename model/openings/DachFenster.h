// CDachFenster: the roof window, a window in a roof carrier plane. The user gives its width, its
// length along the slope, the height of its upper edge and the allowances below and above it; the
// obstruction it cuts (the hole in rafters and roof layers) is longer than the window by the
// allowances and, where a trimmer clearance is zero, by what the roof's build-up adds at the hole's
// ends. It shows itself as a slab with a frame ring and a pane.
//
// With the symbols used below: α the carrier plane's pitch, t = tan α, Q its reference point, g
// the active storey's height, m the build-up thickness (GetAufbauHoehe), W the width, L the
// window length, x the position along the eaves, U and O the lower and upper allowances, H0 the
// stored upper height, A the lower lath distance, dU and dO the lower and upper trimmer clearances.
//
// Made on a plane by the window sheet (then DoDialog 34245), from a skylight macro
// (ErzeugeAusMakro) or from an old window; the dialog's OK (EndData) computes it into the roof.
#pragma once

#include "model/openings/BaseFenster.h"

class CDachLattung;
class CFensterMakro;

class CDachFenster : public CBaseFenster
{
    DECLARE_SERIAL(CDachFenster)
public:
    static constexpr WORD kVersion = 2;

    // For the archive: everything unset.
    CDachFenster() = default;
    // A new roof window on the plane, in the store: the six lengths unset, InitFenster(FALSE).
    explicit CDachFenster(CTraegerFlaeche* pTraegerFlaeche);
    // The old window's values (the window's own and the opening's), the old window marked
    // converted.
    explicit CDachFenster(CFenster& alt);
    // A roof window from the skylight macro at the position along the eaves on the plane, filled
    // with the settings' roof-window defaults; the null-pointer error for a missing pattern.
    static CRefPointer<CDachFenster> ErzeugeAusMakro(double dPosition, const CFensterMakro& makro,
                                                     CTraegerFlaeche* pTraegerFlaeche);

    // The window base's part, then a version word, 2: U, O, A, H0. Version 1 holds nothing of its
    // own, 2 to 5 the four; any other is refused.
    void Serialize(CArchive& ar) override;

    WORD GetDefaultStift() const override { return kStift; }
    WORD GetDefaultLayer() const override { return kLayer; }
    int GetObjektTyp() const override { return CBaseFenster::GetObjektTyp() + 11; }
    void CreateValueMap() override;
    // 40185 x, 40186 H0, 40188 W, 40189 A, 40190, 40292, 40293, 40294, 40416 (the side studs'),
    // 40446 U, 40445 O.
    void RegisterWerte() override;
    // Any change shows the window's plan outline as the window sheet's preview.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK: a window of no width or length goes; else the window is computed into its plane. The
    // window sheet hears of the command either way.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: the preview goes, and so does a window just placed (34245).
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    BOOL IsDachFenster() const override { return TRUE; }
    int GetBildIndex(int nArt) const override
    {
        (void)nArt;
        return 2;
    }
    // The opening's move, then the obstruction's second coordinate from its height on a pitched plane.
    void SetTraegerFlaeche(CTraegerFlaeche* pTraegerFlaeche) override;
    // The box W × L × 0.1 on the plane, at the obstruction's reference point moved up the slope by
    // U (and, with dU zero, by m·t) and lifted by m along the normal.
    void BerechneKoerper() override;
    // The cut range's ends moved back to the trimmers: below by dU (with dU zero, t·the lower
    // trimmer's thickness), above by dO (with dO zero, the upper trimmer's thickness / t), both
    // and the lower trimmer's width.
    void VersetzeHolzEnden(CPunkt& start, CPunkt& ende, const CTeilung& teilung) const override;
    using CAuswechslung::GetGegenFlaeche;
    // A copy of the body face opposite the plane (its normal the reverse of the plane's) into
    // kopie; 1, or 0 when no face is opposite (nothing made).
    int GetGegenFlaeche(CRefPointer<CTraegerFlaeche>& kopie, const CTraegerFlaeche& flaeche) const;
    // The body's ring and its pane, each hung under its part (frame, pane) on layer 12.
    CRefPointer<CMultiPlane> BerechneRahmen() override;
    CRefPointer<CMultiPlane> BerechneScheibe() override;
    // Re-bound to its plane, the obstruction's height and reference point follow the window.
    void AktualisiereStoerung() override;
    // The frame and the pane made from the body; the parts the opening dialog shows.
    void BaueTeile() override;
    CGraphObj* GetTeil(Teil teil) const override;
    // The trimming of the plane's division around the window.
    void BerechneWechsel() override;
    // The roof layers align the window to their plane.
    void Ausrichten(const CEbene& ebene, CPfannenLage* pLage) override;
    // H0, lowered by cos α·m where dO is not zero, aligned to the lathing when A is in state 1
    // (the batten below the window's lower edge), raised by O·sin α. A failure is caught: the
    // value reached, told under /CATCH.
    double GetObereHoehe() const override;

    // The window dialog: 3156 with its three pages, the lower trimmer's and the left filler's values
    // taken over; modeless, its end comes back with the command id.
    void DoDialog(BOOL bModal, UINT nCBID);
    // The distance of the roof's layer plane from the carrier plane; 0 without one.
    double GetAufbauHoehe() const;
    // The obstruction from the window's values: reference point (x, y, z), width W and height
    // L + O + U (with a zero clearance lengthened at that end by the build-up); nothing on a plane
    // of no pitch (FALSE), which the callers tell the user.
    BOOL BerechneStoerung();
    // Remembers A, H0 and the obstruction's x, height and width before a dialog ...
    void MerkeWerte();
    // ... and whether one of them changed since (exactly one set, or both set with other numbers);
    // a change is told to the roof layers.
    BOOL PruefeAenderung();
    // The upper trimmer and the right filler take the lower trimmer's and the left filler's
    // cross-section, the right filler distance the left; the assignment, when set, goes to all four.
    void AbgleichMuster();
    // Computes the window into its plane after the dialog (bAbgleichen: the patterns matched) or a
    // macro: the obstruction, the change, the body, the openings' recomputation and the automatic
    // machinings; on a plane without pitch the user is told (IDS_DACHFENSTER_FLACHE_EBENE) and
    // nothing changes.
    void BerechneInsDach(BOOL bAbgleichen);
    // With the layer plane and lathing in place, the obstruction computed again and the roof
    // layers told; both forgotten afterwards.
    void AnLattungAusrichten(const CEbene* pEbene, const CDachLattung* pLattung);

    // U, O, A (its state 1: aligned to the lathing) and H0.
    Double m_ZugabeUnten;
    Double m_ZugabeOben;
    Double m_UntererLattenabstand;
    Double m_ObereHoehe;

private:
    // g: the lower height of the active storey's walls; 0 without a storey.
    static double GetGeschossHoehe();
    // α of the carrier plane; π/2 without one.
    double GetNeigung() const;
    // The lathing: the one given while aligning, else the roof layers' for the carrier plane.
    const CDachLattung* GetLattung() const;
    // The plan corners of the window for the sheet's preview.
    std::vector<CPunkt> GetVorschauEcken() const;

    Double m_GemerkterLattenabstand;
    Double m_GemerkteObereHoehe;
    CStoerung m_GemerkteStoerung;
    const CEbene* m_pSchichtEbene = nullptr;
    const CDachLattung* m_pLattung = nullptr;
};
DECLARE_RUNTIME_CLASS_OF(CDachFenster)
