// CBlattSchalung: the roof boarding sheet (template 39). It shows the building with the boarding
// faces of all roof planes, each labelled with its area, beside a legend, a top-view icon and the
// title block. The user picks an edge of a face and moves it by a distance measured in plan; the
// move is kept as a boarding edge record of the face's roof plane, which the next build of the
// boarding faces applies again. A reset drops the faces and records of one roof plane or of all.
#pragma once

#include "core/RefPointer.h"
#include "sheets/ArbeitsBlatt.h"

class CFlaeche;
class CKante;
class CPunkt;
class CZeichnung3DDraufIcon;
class CZeichnungLegende;
class CZeichnungSchalung;

class CBlattSchalung : public CArbeitsBlatt
{
    DECLARE_DYNCREATE(CBlattSchalung)
public:
    // The area ids: the boarding drawing, the legend, the top-view icon, the title block.
    static constexpr int kBereichSchalung = 113;
    static constexpr int kBereichLegende = 5;
    static constexpr int kBereichIcon = 4;
    static constexpr int kBereichBeschriftung = 3;
    // The pen of the roof planes the reset's pick offers.
    static constexpr WORD kWahlStift = 5;

    CBlattSchalung();
    ~CBlattSchalung() override;

    // The menu, the boarding area active and built, the edge pick started.
    void OnInitialUpdate() override;
    // View 0 activates the boarding area; every view rebuilds the sheet.
    void SetAnsicht(int nAnsicht) override;
    CArbeitsBereich* GetAktiverBereich() const override;
    // The end of the roof-plane pick of the reset.
    void DTCB_OnEnd(const CWZBase& tool) override;

    CZeichnungSchalung& GetZeichnung() const;
    // A new edge pick over the faces' edges.
    void StarteKantenwahl();
    // Moves the face's edge towards the point after asking for the distance in plan, the side of
    // the edge the point lies on giving the sign; the edge pick then starts again (posted, once the
    // move's tools have ended). A cancelled dialog changes nothing.
    void VerschiebeKante(CFlaeche& flaeche, const CKante& kante, const CPunkt& punkt);

protected:
    void OnKanteVerschieben();
    void OnFlaecheZuruecksetzen();
    void OnAlleZuruecksetzen();
    DECLARE_MESSAGE_MAP()

private:
    // The drawing takes its faces anew at the next build, which runs now.
    void NeuAufbauen();

    CRefPointer<CZeichnungSchalung> m_pZeichnung;
    CRefPointer<CZeichnungLegende> m_pLegende;
    CRefPointer<CZeichnung3DDraufIcon> m_pIcon;
};
