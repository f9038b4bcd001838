// The roof editors' view of a roof body: CDachEdit keeps its own post-processed copy of every body
// it is told of and groups the faces of that copy into roof items (CDachItem). An item stands for
// the roof-plane definitions its faces were computed from, so that picking it picks the whole roof
// plane however many faces the intersection cut it into. Items live until the next body.
#pragma once

#include "model/roof/DachPartPtr.h"
#include "values/identity/Kennung.h"

#include <vector>

class CDachFlaeche;
class CGeschoss;

class CDachItem : public CKennung
{
public:
    // An item for the face, inserted after pNach: its identity holds the owners of the face's
    // intersection planes.
    CDachItem(CDachFlaeche* pFlaeche, CDachItem* pNach);
    // An item for the object, inserted after pNach, without a face.
    CDachItem(CKennungsObject* pObjekt, CDachItem* pNach);

    // Links this item in after pQ; 0 for none.
    int EinfuegenNach(CDachItem* pQ);

    CDachItem* GetVorher() const { return m_pVorher; }
    CDachItem* GetNachher() const { return m_pNachher; }
    const std::vector<CDachFlaeche*>& GetFlaechen() const { return m_Flaechen; }

private:
    friend class CDachEdit;

    // Not owned: the faces of the editor's body copy.
    std::vector<CDachFlaeche*> m_Flaechen;
    // The older item owns nothing of this one; this one keeps the older alive, the editor the newest.
    CRefPointer<CDachItem> m_pVorher;
    CDachItem* m_pNachher = nullptr;
};

class CDachEdit : public CDachEditBase
{
public:
    // What a face of a new body becomes.
    enum EKlasse
    {
        kWeglassen = 0,
        kBehalten = 1,
        kItem = 2
    };

    ~CDachEdit() override;

    // Drops every item and the copy; a body (which the editor then owns) has its faces classified:
    // dropped, kept, or kept as roof items.
    void KoerperGeaendert(CDachKoerper* pKoerper) override;
    virtual int KlassifiziereFlaeche(CDachFlaeche& flaeche) = 0;

    // Adds the face to the items whose head is given: merged into every item that shares a
    // definition with it. 0 when the face names no definition or is in its item already.
    int ItemHinzufuegen(CRefPointer<CDachItem>& kopf, CDachFlaeche* pFlaeche);
    // The first item from the head back that stands for the object; else a new one, the new head.
    CDachItem* FindeOderErzeugeItem(CRefPointer<CDachItem>& kopf, CKennungsObject* pObjekt);
    // The items gathered afresh from the roof-plane definitions of the storey's house sides (its
    // dormers left out): an item keeps only its construction planes; a construction definition
    // without a link stands for its own item, a linked one joins the item of the side it links to,
    // unless that side is a dormer's.
    void SammleItemsAusDefinitionen(const CGeschoss& geschoss);
    // Attaches the editor to the project's roof body. Without items then, the roofs of the storey
    // are computed (a ground plan whose roof never was has no roof object yet) and the editor is
    // attached again, so that the body is built for it.
    void AmDachAnmelden(CGeschoss* pGeschoss);
    // A cleaned copy of the source, post-processed as the roof object's mode says, becomes the
    // shown body (none without a source); with bVereinfachen collinear edges are merged.
    CDachKoerper* ZeigeKoerper(const CDachKoerper* pQuelle, int bVereinfachen);

    CDachItem* GetItems() const { return m_pItems; }
    CDachKoerper* GetKoerper() const { return m_pKoerper; }

protected:
    CRefPointer<CDachItem> m_pItems;
    CRefPointer<CDachKoerper> m_pKoerper;

private:
    static void Entfernen(CRefPointer<CDachItem>& kopf, CDachItem* pItem);
    void ItemsFreigeben();
};
