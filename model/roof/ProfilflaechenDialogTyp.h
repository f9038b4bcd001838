// CProfilflaechenDialogTyp: the profile input of one house side: the eaves profile of the roof
// plane over the side, entered in a seven-page dialog for four roof types and kept consistent while
// the user types. The constructed plane of the side (its owner) makes it on demand, copies its
// values in before the dialog and takes them back when the dialog ends. It carries every value of
// a constructed plane and uses a subset; it is no plane of any role (kind 0xFFFF), so no ground
// plan knows it. It owns the side's lathing.
#pragma once

#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sprache/common/ids/GroundPlanIds.h"

class CLattung;
struct SProfilWerte;

class CProfilflaechenDialogTyp : public CKonstruktionsDachflaechenDialogTyp
{
    DECLARE_SERIAL(CProfilflaechenDialogTyp)
public:
    // The ground-plan input's commands: to the profile input (also the dialog's callback id), the
    // lath dialog, back to the profile dialog, and editing the current side.
    static constexpr UINT kBefehlProfileingabe = ID_PROFILEINGABE;
    static constexpr UINT kBefehlLattendialog = ID_LATTENDIALOG;
    static constexpr UINT kBefehlProfil = ID_PROFIL_OEFFNEN;
    // The dialog's pages: 0 to 3 the profile of roof types 0 to 3, 4 to 6 the wall and rafter of
    // types 0, 2 and 3.
    static constexpr int kLetzteSeite = 6;

    // Made on loading: without lathing.
    CProfilflaechenDialogTyp();
    // The owner passes TRUE: the profile gets its lathing.
    explicit CProfilflaechenDialogTyp(BOOL bMitLattung);
    ~CProfilflaechenDialogTyp() override;

    // Version 1 written, versions 1 and 2 read: after the constructed plane, the lathing as an
    // object reference (null allowed).
    void Serialize(CArchive& ar) override;

    CLattung* GetLattung() const;

    // ----- The profile dialog
    // Builds and shows the seven pages, those of the roof type shown, the solver run once.
    void ShowProfilDialog();
    // Hides pages 0 to 6 and shows those of the roof type; none for a type outside 0 to 3.
    void ZeigeSeitenFuerDachart(int nDachart);
    // The fourth extra button opens the lath dialog while the profile is complete; the others
    // stay hidden.
    void SetLattenKnopf(BOOL bFertig);
    // The values are registered once, by the constructed plane.
    void CreateValueMap() override { RegisterWerte(); }
    // An entered value: the sheet hears of the change and the roof type's solver completes the
    // profile; 0.
    int OnUpdateDataItem(UINT nID, int nArgument) override;
    // Apply: the owner takes the profile values back; 0.
    int WerteUebernehmen();
    // OK: the owner takes the values back and ends its own edit; from the profile input the sheet
    // is brought up to date and edits the current side again, unless the ground plan has one side.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel from the profile input: the sheet as for OK, nothing taken back; FALSE keeps the
    // dialog on a ground plan of one side. TRUE at once from anywhere else.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;

    // ----- Drawing, with the sketch (model/drawings/ProfilSkizze.cpp) and the dimensions
    // (model/annotations/ProfilBemassung.cpp)
    // The legend, then the sketch of the roof type: the sketch's answer, 0 for another type.
    BOOL BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const override;
    // The dimensions of the ground-plan input's ground-profile drawing; 1.
    int BemasseProfil(CGraphObjArray& array) const;
    // The dimensions of its birdsmouth drawing.
    int BemasseKerve(CGraphObjArray& array) const;

    // ----- The solver
    // Runs the roof type's solver for the entered item nID (0: none); nothing for another type.
    void Loese(UINT nID);
    // The pitch α that solves tan α = (x − d / cos α) / (a + b · sin α), by fixed-point iteration
    // from 45°; 0.0 when 100 steps do not settle it.
    static double IteriereNeigung(double x, double a, double b, double d);

private:
    // What the sketch and the dimensions read: the values, the owner's and the lathing's.
    SProfilWerte GetSkizzenWerte() const;
    // The owner that the profile input edits for; null while no side has copied its values in.
    CKonstruktionsDachflaechenDialogTyp* GetEigner() const;
    // Whether the owner's ground plan has exactly one side.
    BOOL HatEineSeite() const;
    // The open ground-plan input sheet is brought up to date and, unless the owner's ground plan
    // has one side, edits the current side again.
    void ZurueckZurHausseite();

    CRefPointer<CLattung> m_pLattung;
};
DECLARE_RUNTIME_CLASS_OF(CProfilflaechenDialogTyp)
