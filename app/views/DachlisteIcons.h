// The icons of the roof-plane list's blocks: small plan drawings beside a block's rows that show
// where its object lies. The roof-plane icon draws the container's roof planes with the roof windows
// and chimneys and hatches its marked planes; the load-area icon draws the load areas with the
// storey they rest on; the chimney icon numbers the chimneys in store order; the opening icon shows
// one window or door alone, looked at square onto its plane. The icons hold their model objects
// weakly: an object that goes meanwhile is drawn no more.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "drawings/kinds/Zeichnung3DDraufIcon.h"

#include <vector>

class CAuswechslung;
class CDataBaseObject;
class CFlaeche;
class CMultiPlane;
class CObjKante;

class CDachflaechenIcon : public CZeichnung3DDraufIcon
{
public:
    // The hatching: its pen, the display kind its lines carry, and the spacings of a marked plane
    // of several faces and of one.
    static constexpr WORD kSchraffurStift = 19;
    static constexpr DWORD kSchraffurDarstellung = 1;
    static constexpr double kAbstandMehrereFlaechen = 0.1;
    static constexpr double kAbstandEineFlaeche = 0.5;

    // The roof planes, the roof windows, the chimneys, then the marked planes' hatching; whether a
    // container is set.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;

    void SetDach(CDataBaseObject* pDach) { m_pDach = pDach; }
    CDataBaseObject* GetDach() const { return m_pDach; }
    void AddMarkierteFlaeche(CFlaeche* pFlaeche) { m_MarkierteFlaechen.emplace_back(pFlaeche); }
    // The hatching lines of the marked planes, in order: a carrier plane's faces (those that share
    // its identity) apart by 0.1 when it has two or more, else 0.5; any other face 0.5.
    void SchraffiereMarkierte(CRefObjectArray<CObjKante>& linien) const;

protected:
    // The roof planes, then the roof windows and the chimneys of the project.
    void AddDachMitOeffnungen(const CArbeitsBereich* pBereich);

    CPtr<CDataBaseObject> m_pDach;
    std::vector<CPtr<CFlaeche>> m_MarkierteFlaechen;
};

// The marked planes are load areas: each is drawn with the storey of the object it is laid on.
class CLastflaechenIcon : public CDachflaechenIcon
{
public:
    // Always TRUE: the load list shows the frame even without a container.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
};

class CFensterIcon : public CZeichnung3DDraufIcon
{
public:
    // The opening's own graphic objects, the icon its owner while it shows it; whether an opening
    // is set.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    // The area turned to look onto the opening's plane, the opening's extent there grown by 5 %;
    // (-1, -1)-(10, 10) when that is empty or there is no opening.
    BOOL GetRect(const CArbeitsBereich* pBereich, CRect2D& rect) override;

    void SetOeffnung(CAuswechslung* pOeffnung) { m_pOeffnung = pOeffnung; }

private:
    CPtr<CAuswechslung> m_pOeffnung;
};

class CKaminnummernIcon : public CZeichnung3DDraufIcon
{
public:
    // The label's text pen, layer, size pen and alignment.
    static constexpr WORD kTextStift = 19;
    static constexpr WORD kTextLayer = 13;
    static constexpr int kTextGroesse = 1;
    static constexpr DWORD kTextAusrichtung = 140;

    // The roof planes, then each chimney with its number at its hole's highest corner; whether a
    // container is set.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;

    void SetDach(CDataBaseObject* pDach) { m_pDach = pDach; }

private:
    CPtr<CDataBaseObject> m_pDach;
};
