// CBereichsID: what one work area of a sheet shows: the kind of area, the three view angles, the
// storey, the section and the model objects the drawing in it was made for. A work area owns one;
// graphic objects keep one to know the area they were made for, and a face's cached projection is
// thrown away when it is painted for an area whose identifier is not equal to its own. It is not
// an object of the store: its holder calls Serialize inside its own stored form.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "model/drawings/BezugsListen.h"

class CBereichsAnsicht;

class CBereichsID : public CObject, public CBaseRefObject, public CBezugsListen
{
    // Made by name when a graphic object reads the area id it was made for.
    DECLARE_DYNCREATE(CBereichsID)
public:
    // Section number -1, no storey, empty selections; kind and angles 0.
    CBereichsID() = default;
    CBereichsID(int nArt, const double& dWinkel1, const double& dWinkel2, const double& dWinkel3,
                CGeschoss* pGeschoss);
    CBereichsID(const CBereichsID& other) : CObject(), CBaseRefObject(), CBezugsListen() { *this = other; }
    CBereichsID& operator=(const CBereichsID& other);
    ~CBereichsID() override = default;

    // Writes version 7; reads versions 1 to 7, another version is a bad schema.
    void Serialize(CArchive& ar) override;

    // Angles equal within the tolerance, the same kind, equal selections (the same objects, each as
    // often, in any order; the planes by geometry), compatible storeys (the same, or one of them
    // null) and the same section. Symmetric.
    bool operator==(const CBereichsID& other) const;
    bool operator!=(const CBereichsID& other) const { return !(*this == other); }
    // Whether an object made for the other view belongs to the area's view: the same kind, and
    // either the same angles or views that look along the same direction for the area's
    // projection; then the rest of the equality.
    BOOL PasstZuBereich(const CBereichsID& other, const CBereichsAnsicht& bereich) const;

    int m_nArt = 0;
    double m_dWinkel1 = 0.0;
    double m_dWinkel2 = 0.0;
    double m_dWinkel3 = 0.0;
    CPtr<CGeschoss> m_pGeschoss;
    // -1 when the area shows no section; the index of the chosen section ("A-A" 0) otherwise.
    int m_nSchnitt = -1;

private:
    // The rest of the equality after kind and angles.
    bool GleicheAuswahl(const CBereichsID& other) const;
    void ReadVersion(CArchive& ar, WORD wVersion);

    // The planes made from the old stored form of version 4, which the planes selection only
    // points to.
    CRefObjectArray<CObjEbene> m_AlteEbenen{0};
};
