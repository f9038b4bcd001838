// CLattung: the lathing of a profile roof plane: the lath distances and lath cross-section the
// carpenter enters for the profile input, and the lath spacing and row count that the lathing
// calculation keeps. The profile plane owns it; the lathing only watches its owner.
#pragma once

#include "sprache/common/ids/GroundPlanIds.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/target/DialogTarget.h"

class CProfilflaechenDialogTyp;

class CLattung : public CDialogTarget
{
    DECLARE_SERIAL(CLattung)
public:
    // The ground-plan input's command that returns to the profile dialog.
    static constexpr UINT kBefehlProfil = ID_PROFIL_OEFFNEN;

    // Made on loading: the owner comes from the archive.
    CLattung() = default;
    explicit CLattung(CProfilflaechenDialogTyp* pEigner);

    // Version 1 written, versions 1 and 2 read alike: the nine values, the lath spacing, the row
    // count and the owner, which must be a profile plane.
    void Serialize(CArchive& ar) override;

    void CreateValueMap() override { RegisterWerte(); }
    // The nine values under their input ids, 40156 before 40155.
    void RegisterWerte() override;
    // OK: the lath division of the owner's rafter, its report as a question and, on Yes, the
    // chosen adjustment of the owner's overhang; back to this dialog or to the profile dialog. 0.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: back to the profile dialog of the ground-plan input; TRUE.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;

    // One way to lay whole lath rows: the horizontal overhang, the rows and the rafter length.
    struct SVorschlag
    {
        double dUeberstand = 0.0;
        int nReihen = 0;
        double dSparren = 0.0;
    };
    // The lath division of a rafter of plan length A inside the overhang, overhang U and pitch α
    // (radians): the largest lath distance t up to Tmax that divides the lath length into whole
    // intervals, else Tmin with the extension e along the slope that the rafter then needs; the
    // proposals lengthen the overhang by e (plus) or shorten it by the rest of one interval (minus).
    struct STeilung
    {
        double dAbstand = 0.0;
        int nIntervalle = 0;
        double dVerlaengerung = 0.0;
        SVorschlag plus;
        SVorschlag minus;
    };
    // FALSE, nothing computed, when the values give no division: a lath distance of 0 or less, no
    // room on the rafter, a pitch of 90° or more, or none with a horizontal eaves section. Tmax and
    // Tmin stand in for each other when only one is entered.
    BOOL BerechneTeilung(double A, double U, double dNeigung, STeilung& teilung);
    // The report's seven lines and the closing question.
    static CString Bericht(const STeilung& teilung);

    CProfilflaechenDialogTyp* GetEigner() const { return m_pEigner; }

    // Inputs 40148 to 40152: lath distance at the ridge (T1) and at the eaves (T2) along the slope,
    // the largest (T4) and smallest (T5) lath distance, the height of the lath substructure (LU).
    Double m_AbstandFirst;
    Double m_AbstandTraufe;
    Double m_AbstandMax;
    Double m_AbstandMin;
    Double m_Unterkonstruktion;
    // Input 40153, the eaves cut of the substructure (0 square, 1 vertical, 2 horizontal), and
    // 40154, the overhang adjustment (0 none, 1 lengthen, 2 shorten).
    Int m_TraufSchnitt;
    Int m_UeberstandAnpassen;
    // Inputs 40155 and 40156: lath strength and width.
    Double m_LattenStaerke;
    Double m_LattenBreite;
    // The result of the lathing calculation: the lath spacing and the number of lath rows.
    double m_dLattenAbstand = 0.0;
    int m_nLattenAnzahl = 0;

private:
    CPtr<CProfilflaechenDialogTyp> m_pEigner;
};
DECLARE_RUNTIME_CLASS_OF(CLattung)
