// The measure pages of the CAD objects' property sheet: CPropCad2, the radius and centre of a full
// circle; CPropCad3, the length, angle and end points of a line; CPropCad4, the width, height and
// angle of a rectangle; CPropCad5, the hatch of a plane. Each writes into its object on OK; CPropCad8
// shows an object's area and circumference and scales it at once by a factor. Points
// are shown in the drawing of the area the object is shown in, counted from the area's reference
// point, which the caller gives as a drawing point.
#pragma once

#include "core/RefPointer.h"
#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/CbHatch.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/ZahlEdit.h"
#include "geometry/Punkt2D.h"
#include "model/cad/CadObjekte.h"
#include "platform/ui/PropertySheet.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <functional>

class CZeichenBereich;

// A model point as the area's drawing shows it, counted from the area's reference point.
class CBereichsPunkte
{
public:
    CBereichsPunkte(const CZeichenBereich& bereich, const CPunkt2D& nullpunkt)
        : m_Bereich(bereich), m_Nullpunkt(nullpunkt)
    {
    }
    CPunkt2D Zeige(const CPunkt& p) const;
    CPunkt Lies(const CPunkt2D& p) const;
    const CZeichenBereich& GetBereich() const { return m_Bereich; }

private:
    const CZeichenBereich& m_Bereich;
    CPunkt2D m_Nullpunkt;
};

class CPropCad2 : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_PROP_CAD2;
    static constexpr int kRadius = IDC_CAD2_RADIUS;
    static constexpr int kX = IDC_CAD2_X;
    static constexpr int kY = IDC_CAD2_Y;

    CPropCad2(const CBereichsPunkte& punkte, CRefPointer<CGOCadCircle> pKreis);
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CBereichsPunkte m_Punkte;
    CRefPointer<CGOCadCircle> m_pKreis;
    CDblEdit m_RadiusEdit;
    CDblEdit m_XEdit;
    CDblEdit m_YEdit;
};

class CPropCad3 : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_PROP_CAD3;
    static constexpr int kLaenge = IDC_CAD3_LAENGE;
    static constexpr int kWinkel = IDC_CAD3_WINKEL;
    static constexpr int kAnfangX = IDC_CAD3_ANFANG_X;
    static constexpr int kAnfangY = IDC_CAD3_ANFANG_Y;
    static constexpr int kEndeX = IDC_CAD3_ENDE_X;
    static constexpr int kEndeY = IDC_CAD3_ENDE_Y;

    CPropCad3(const CBereichsPunkte& punkte, CRefPointer<CGOCadLine> pLinie);
    BOOL OnInitDialog() override;
    // A changed length (the start stays), then a changed angle, then the two end points.
    void OnOK() override;

protected:
    // Each edit left changes the line at once, which stays when the sheet is cancelled: a new
    // length or angle shows the new points; a new start (which takes the object's reference points
    // along when they stood on it) or end shows the new length and angle.
    void OnLaenge();
    void OnWinkel();
    void OnAnfang();
    void OnEnde();
    DECLARE_MESSAGE_MAP()

private:
    void ZeigePunkte();
    void ZeigeLaengeUndWinkel();
    CPunkt2D LiesPunkt(int nErstes);

    CBereichsPunkte m_Punkte;
    CRefPointer<CGOCadLine> m_pLinie;
    CDblEdit m_LaengeEdit;
    CAngleEdit m_WinkelEdit;
    // Start x and y, end x and y.
    CDblEdit m_PunktEdits[4];
};

class CPropCad4 : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_PROP_CAD4;
    static constexpr int kBreite = IDC_CAD4_BREITE;
    static constexpr int kHoehe = IDC_CAD4_HOEHE;
    static constexpr int kWinkel = IDC_CAD4_WINKEL;

    explicit CPropCad4(CRefPointer<CGOCadRectangle> pRechteck);
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CRefPointer<CGOCadRectangle> m_pRechteck;
    CDblEdit m_BreiteEdit;
    CDblEdit m_HoeheEdit;
    CAngleEdit m_WinkelEdit;
};

class CPropCad5 : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_PROP_CAD5;
    static constexpr int kSchraffur = IDC_CAD_SCHRAFFUR;

    explicit CPropCad5(CRefPointer<CGOCadPlane> pFlaeche);
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CRefPointer<CGOCadPlane> m_pFlaeche;
    CCbHatch m_Schraffur;
};

class CPropCad8 : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_PROP_CAD8;
    static constexpr int kFaktor = IDC_CAD8_FAKTOR;
    static constexpr int kSkalieren = IDC_CAD8_SKALIEREN;
    static constexpr int kFlaeche = IDC_CAD8_FLAECHE;
    static constexpr int kUmfang = IDC_CAD8_UMFANG;

    // The caller's update after a scaling, which stays even when the sheet is cancelled.
    CPropCad8(CRefPointer<CGOCadObj> pObjekt, std::function<void()> nachSkalieren);
    BOOL OnInitDialog() override;

protected:
    void OnSkalieren();
    DECLARE_MESSAGE_MAP()

private:
    void ZeigeMasse();

    CRefPointer<CGOCadObj> m_pObjekt;
    std::function<void()> m_NachSkalieren;
    CZahlEdit m_FaktorEdit;
    CDblEdit m_FlaecheEdit;
    CDblEdit m_UmfangEdit;
};
