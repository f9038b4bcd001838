// CWZCadObjWork: moves, rotates, re-references or shifts one free CAD object of the active area with
// live feedback. The object changes while the mouse moves; the end makes the placement permanent
// (rotation and parallel shift ask for the exact value first), cancelling restores the object.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "geometry/Punkt2D.h"
#include "sheets/tools/WZBase.h"
#include "sheets/tools/WZCallback.h"
#include "values/Int.h"
#include "values/Winkel.h"

class CGOCadObj;
class CMagnet;

class CWZCadObjWork : public CWZBase, public CWZCallback
{
public:
    enum Modus
    {
        kVerschieben = 0,
        kDrehen = 1,
        kBezugspunkt = 3,
        kParallel = 5
    };
    // The tool ids of the modes 0 to 5 (2 and 4 have ids but no command starts them).
    static UINT ToolId(int nModus);

    // Starts itself on the sheet's active area.
    CWZCadObjWork(CArbeitsBlatt* pBlatt, CGOCadObj* pObjekt, int nModus);
    ~CWZCadObjWork() override;

    CGOCadObj* GetObjekt() const { return m_pObjekt; }
    int GetModus() const { return m_nModus; }

    int GetContextMenu(const CPunkt2D& p, WORD& nMenuId) override;
    int OnCommand(UINT nId) override;
    int OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags,
                  int nErsteBewegung, CDC* pDC) override;
    int OnPktLDown(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;

    void TCB_OnEnd(const CWZBase& tool) override;
    int TCB_OnCancel(const CWZBase& tool) override;
    void TCB_OnKill(UINT nToolId, int nErgebnis) override;

    // The inverting feedback of the object: painting it twice removes it.
    virtual void Zeichne(CDC* pDC);
    // A new magnet with the sheet's snap material; with bExtraPunkt an empty reference point among
    // the points.
    virtual void SetzeMagnet(BOOL bExtraPunkt, int nMagnetWert);

protected:
    // The placement becomes the geometry: the object keeps where it is shown, with angle 0 and its
    // placement point at its reference point; the mirror flag stays as it is.
    void Festschreiben();
    // The exact rotation angle or shift distance asked on OK; false for Cancel.
    virtual bool FrageWinkel(Winkel& winkel);
    virtual bool FrageAbstand(double& dAbstand);

private:
    void Rotiere(const CPunkt2D& p, CDC* pDC);
    void Verschiebe(const CPunkt2D& p);
    void VerschiebeParallel(const CPunkt2D& p);
    void EndeBezugspunkt(const CWZBase& wahl);
    void EndeParallel();
    // The placed reference point on the sheet, false without a placement.
    bool Drehzentrum(CPunkt2D& zentrum) const;

    CRefPointer<CGOCadObj> m_pObjekt;
    int m_nModus;
    CPunkt m_StartEinfuegepunkt;
    CRefPointer<CMagnet> m_pMagnet;
    int m_bErsteDrehung = 1;
    Winkel m_StartWinkel;
    Int m_StartAnzeige{0};
    CPunkt2D m_StartPunkt;
    double m_dAbstand = 0.0;
    CPunkt m_Verschiebung;
};
