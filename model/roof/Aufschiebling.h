// CAufschiebling: a sprocket plane, a short flatter plane at the eaves below the main plane of a
// house side that meets it at a kink. It adds nothing to the definition it derives from but its
// kind (4), its stored version and its names.
#pragma once

#include "model/roof/DachflaechenDialogTyp.h"
#include "sprache/common/ids/RoofIds.h"

#include <vector>

class CAufschiebling : public CDachflaechenDialogTyp
{
    DECLARE_SERIAL(CAufschiebling)
public:
    // The ground-plan input sheet's command that deletes its current sprocket plane.
    static constexpr UINT kBefehlLoeschen = ID_AUFSCHIEBLING_LOESCHEN;

    // The obholz o over the wall plate measured vertically (o / cos a), horizontally (o / sin a),
    // and o / tan a and o · tan a; all 0.0 for a plane that is exactly level.
    struct SObholzMasse
    {
        double dVertikal = 0.0;
        double dHorizontal = 0.0;
        double dDurchTangens = 0.0;
        double dMalTangens = 0.0;
    };
    static SObholzMasse ObholzMasse(double o, double a);

    CAufschiebling() { SetArt(kAufschiebling); }
    int GetKennungsTyp() const override
    {
        return GetArt() == kAufschiebling ? CKennungsObject::kAufschiebling
                                          : CDachflaechenDialogTyp::GetKennungsTyp();
    }

    // Version 1 written; versions 1 and 2 read, which store nothing of their own.
    void Serialize(CArchive& ar) override;

    // ----- Roof macro and roof edit
    // A sprocket takes no roof-macro values: 0.
    int DachMakroAnwenden(const IDachWerteQuelle& quelle) override;
    // The eaves height moves by −tan(pitch)·dz and the overhang by dz; the wall plate is given
    // anew. 1 when done; 0, nothing changed, for a vertical sprocket or an eaves height not below
    // its arris.
    int HoeheVerschieben(double dz) override;
    // Whether an eaves height v stays below the sprocket's arris.
    int IsHoeheZulaessig(double v) override;

    // Text 40020, a blank and the main plane's running number; that number followed by the
    // first letter of the same text.
    CString GetLangname() const override;
    CString GetKurzname() const override;
    // The plane's line from its first point to its kink with the main plane, and its purlin's
    // cross-section; no markers.
    int GetSchnittKanten(const CZeichenBereich* pBereich, CGraphObjArray& kanten) override;
    // Its eaves point, the main plane's side start moved out by the overhang and up by the eaves
    // height, as first point and origin; its kink with the plane below as foot point, or that
    // plane's foot point when the two are parallel. Then its carrier plane.
    void AktualisiereKette() override;
    // Completes the values from the pitch, the kink's measure or its height (in that order of
    // choice) together with two of the wall plate's distance, its height and the eaves height, as
    // far as the user entered them; the computed values are marked so. Nothing is computed without
    // such a pair, and a figure that would not be finite (a level plane, lines that do not cross)
    // leaves every value as it was. A call while one is running returns at once.
    void LoeseAufschiebling();
    // With overhang and eaves height entered: the kink's height where the sprocket at its pitch
    // meets the main plane, or without an entered pitch the pitch that reaches the main plane at
    // the kink's height; emptied, with error 8074, when the two do not meet.
    void BerechneNeigungOderKnick();
    // Any of its ten values changed.
    BOOL IsGeaendert() override;

    // ----- Its dialog
    // The one-page dialog of the sprocket's values, its obholz and purlin on a second page.
    void ZeigeAufschieblingDialog();
    // Its name, then label, short code and value with unit of its ten values, tab-separated.
    std::vector<CString> GetInfoZeilen();
    // A changed value completes the others; the overhang also the pitch or kink.
    int OnUpdateDataItem(UINT nValueId, int nArgument) override;
    // OK: the values completed and handed to the sides edited together, the main plane applied
    // when anything changed, the plane confirmed.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel with the ground-plan input open: a plane never confirmed is deleted by the sheet, a
    // confirmed one applied again.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;

    // The first point, origin and foot point and the pitch, without the added angle.
    void GetEbenenPunkteOhneZusatz(CPunkt& erster, CPunkt& ursprung, CPunkt& fuss, double& dNeigung) const;
};
DECLARE_RUNTIME_CLASS_OF(CAufschiebling)
