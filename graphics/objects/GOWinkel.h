// CGOWinkel: the angle dimension between two edges: two leg lines from the vertex, an arc between
// them and the angle in degrees. It keeps only the geometry; each work area that asks gets its
// visible parts afresh, measured as the area shows the legs.
#pragma once

#include "core/ScopedInstall.h"
#include "core/store/DataBaseObject.h"
#include "geometry/Kante.h"
#include "sprache/common/ids/GraphicsIds.h"

class CGraphObjArray;

// What the angle dimensions read of the program settings; the application installs its own.
class CWinkelEinstellungen : public CInstallierbar<const CWinkelEinstellungen>
{
public:
    virtual ~CWinkelEinstellungen() = default;
    // "Show 90° angles": right and straight angles are dimensioned too.
    virtual BOOL Zeige90GradWinkel() const { return FALSE; }
    // The font size choice of dimension texts: 0 = 4.5 mm, 1 = 3.5 mm, 2 = 2.5 mm.
    virtual int GetMassSchrift() const { return 1; }
};

class CGOWinkel : public CDataBaseObject
{
    DECLARE_SERIAL(CGOWinkel)
public:
    // The pop-up menu "Winkel-Property": move angle (20082), delete angle (33579).
    static constexpr double kGroesseNeu = 0.006;
    static constexpr double kGroesseAlt = 0.025;

    CGOWinkel() = default;
    // The legs become unit segments from their lines' crossing; legs whose lines do not cross keep
    // their ends. The tenth argument is not used.
    CGOWinkel(int nTag, WORD wStift, WORD wLayer, const CKante& erste, const CKante& zweite, BOOL bTextAmErstenSchenkel,
              int nReserviert, BOOL bImmerZeichnen, int, BOOL bRechteWinkelVerbergen, int nKoordinatenArt);
    ~CGOWinkel() override = default;

    // The store part, version 5, the graphic object, two unused 2D points, then the displacement,
    // the hiding flag and the geometry; reads versions 1 to 5.
    void Serialize(CArchive& ar) override;

    UINT GetKontextMenue() const override { return IDR_WINKEL_PROPERTY; }
    WORD SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    WORD SammleTexte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    WORD SammleKreise(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;
    BOOL GetAbstand2(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override
    {
        return GetAbstand(pBereich, pPunkt, pAbstand);
    }
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect) override;
    // The pen of the object's own display data, not the effective one.
    virtual WORD GetEigenerStift() const { return GetGraphObjDaten()->m_Stift; }

    // Moves the whole dimension and marks it modified.
    void SetVerschiebung(const CPunkt& verschiebung);
    // The angle counter-clockwise from the first leg to the second as the area shows them, in
    // [0, 2π); false when a leg shows as a point.
    BOOL GetWinkel2D(const CZeichenBereich* pBereich, double* pWinkel) const;
    // Right and straight angles are hidden when asked, unless the setting or the object keeps them.
    BOOL IstVerborgen(const CZeichenBereich* pBereich) const;
    // Puts the new dimension into the project store unless a twin for the area is there: the same
    // tag (not 0), the same model objects, made for the area. A twin of another angle is replaced,
    // one of the same angle kept and the new one left out.
    static void SpeichereWinkel(const CZeichenBereich* pBereich, CRefPointer<CGOWinkel> pNeu);
    static void SpeichereWinkelListe(const CZeichenBereich* pBereich, CRefObjectArray<CGOWinkel>& winkel);
    // The angle as the dimension writes it: degrees with the angle decimals and a decimal comma.
    static CString WinkelText(double dWinkel);

    const CPunkt& GetScheitel() const { return m_Scheitel; }
    const CKante& GetErsterSchenkel() const { return m_Schenkel1; }
    const CKante& GetZweiterSchenkel() const { return m_Schenkel2; }
    double GetGroesse() const { return m_dGroesse; }
    const CPunkt& GetVerschiebung() const { return m_Verschiebung; }
    int GetReserviert() const { return m_nReserviert; }

private:
    // The legs projected into the area; false when one shows as a point.
    BOOL Schenkel2D(const CZeichenBereich* pBereich, CPunkt2D& u1, CPunkt2D& u2, double& dWinkel1,
                    double& dWinkel2) const;
    // Leg lines, text and arc of the area, in this order.
    void SammleTeile(const CZeichenBereich* pBereich, CGraphObjArray& teile) const;

    CPunkt m_Scheitel;
    CKante m_Schenkel1;
    CKante m_Schenkel2;
    double m_dGroesse = kGroesseNeu;
    int m_nTextAmErstenSchenkel = 0;
    int m_nReserviert = 0;
    int m_nImmerZeichnen = 0;
    int m_nRechteWinkelVerbergen = 0;
    CPunkt m_Verschiebung{0.0, 0.0, 0.0, FALSE, FALSE};
};
DECLARE_RUNTIME_CLASS_OF(CGOWinkel)
