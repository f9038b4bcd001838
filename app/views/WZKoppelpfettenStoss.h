// The five joint tools of the lap-purlin sheet (menu "Joint"): picks over the joint markers that the
// sheet's drawing shows (CWahlobject_CKoppelpfette_Stoss). Each offers what its kind may change,
// and at the end of the pick changes the picked places, recomputes each purlin with its machinings
// and rebuilds the sheet:
//   - move: the places with a joint; asks for a distance and adds it to their user offset;
//   - delete: the places with a joint, of joints whose kind allows single places; state 3;
//   - insert: the places the length rule left without a joint (state 1), likewise; state 2;
//   - reset: the purlin of each joint the user changed; every place back to automatic;
//   - without: the purlin of each joint; every place without a joint (state 3).
// Reset and without offer the purlin itself, standing for the marker of its joint's first place.
#pragma once

#include "model/computation/KoppelpfetteStoss.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"

class CArbeitsBlatt;

class CWZ_Stoss_Wahl : public CWZGraphObjAuswahl<CWahlobject_CKoppelpfette_Stoss>, public CWZCallback
{
public:
    enum class EArt
    {
        kVerschieben,
        kLoeschen,
        kEinfuegen,
        kZuruecksetzen,
        kOhne
    };
    // The tool id of all five, and their prompt: "Lap Jointed Purlin".
    static constexpr UINT kToolId = 2601;

    // The tool of the kind on the sheet's active area, its candidates taken from that area's drawing.
    CWZ_Stoss_Wahl(CArbeitsBlatt& blatt, EArt eArt);
    // Made and started with its prompt; whether it started.
    static bool Starte(CArbeitsBlatt& blatt, EArt eArt);

    // Whether the kind offers the marker's place (move, delete, insert) or its purlin (reset,
    // without, only for the marker of place 1).
    static bool IstKandidat(EArt eArt, const CWahlobject_CKoppelpfette_Stoss& marke);

    void TCB_OnEnd(const CWZBase& tool) override;

    EArt GetArt() const { return m_eArt; }

private:
    // Every marker of the drawing's objects the kind offers, from the last object to the first.
    void SammleKandidaten();
    // The place changes of the kind at the picked markers; false when a distance was asked for and
    // not given.
    bool Aendere(const std::vector<CWahlobject_CKoppelpfette_Stoss*>& marken);

    EArt m_eArt;
};
