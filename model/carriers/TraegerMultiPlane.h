// CTraegerMultiPlane: the carrier body, holding the carrier planes of a building (roof, wall, floor
// and layer planes) as its faces. Its faces are recomputed from scratch whenever the building
// changes; the identifications let the face objects survive that, with whatever hangs on them.
#pragma once

#include "core/RefObjectList.h"
#include "model/carriers/KennungsVerzeichnis.h"
#include "model/carriers/TraegerKennung.h"

class CTraegerMultiPlane : public CTMultiPlane<CTraegerFlaeche>
{
    DECLARE_SERIAL(CTraegerMultiPlane)
public:
    // With an object the body enters the project store at once.
    explicit CTraegerMultiPlane(CObject* pObjekt = nullptr);
    explicit CTraegerMultiPlane(CForReading tag) : CTMultiPlane<CTraegerFlaeche>(tag) {}
    // Its identifications let go of their faces before they go with it.
    ~CTraegerMultiPlane() override;

    // ---- Overrides of the body ----
    // Files the other carrier body's faces under their own sources, without a new run; another
    // kind of body raises the bad-cast exception.
    void AddFlaechenVon(CMultiPlane& quelle) override;
    // The face leaves its identification first.
    void RemoveFlaecheAt(int i, CRefPointer<CFlaeche>* pKopie = nullptr) override;
    void RemoveAll() override;
    CMultiPlane* Clone() const override { return new CTraegerMultiPlane; }

    // A face through the points in the given order, filed under the identification of its
    // sources; the face may come back as an older face object that took over its geometry.
    // Whether a face was built; null through the out pointer when none was.
    using CTMultiPlane<CTraegerFlaeche>::AddObjFlaeche;
    virtual BOOL AddObjFlaeche(CRefObjectArray<CObjPunkt>& punkte,
                               const CRefObjectArray<CKennungsObject>& quellen,
                               CTraegerFlaeche** ppFlaeche = nullptr);

    // The roof body's faces come with the intersection planes they lie in: filed as above under
    // the identification of those planes' owners (the identity objects among the array).
    BOOL AddFlaecheMitKennung(CRefObjectArray<CObjPunkt>& punkte, const CObArray& kennung,
                              CFlaeche** ppFlaeche) override;

    // The building's carrier body answers TRUE, the layered roof bodies FALSE.
    virtual BOOL IsTraegerKoerper() const { return TRUE; }

    // ---- Filing faces under one source ----
    // The faces of this body in the array (last first) leave it and are filed; with bNeuerLauf the
    // identification's old faces are paired with them. FALSE when the identification ends up
    // without faces, and then it leaves the list.
    BOOL ZuordnenFlaechen(CKennungsObject* pQuelle, CTraegerPtrArray& flaechen, BOOL bNeuerLauf);
    BOOL ZuordnenFlaechen(CKennungsObject* pQuelle, const CRefObjectArray<CTraegerFlaeche>& flaechen,
                          BOOL bNeuerLauf);
    // A copy of the face joins the body and the store and is filed.
    BOOL ZuordnenFlaeche(CKennungsObject* pQuelle, const CFlaeche& flaeche, BOOL bNeuerLauf);
    // Every face of the source is deleted and its identification leaves the list.
    BOOL LeereKennung(CKennungsObject* pQuelle);

    // ---- The batch of one recomputation ----
    // With bAltMarkieren the roof identifications open their update and the profiled ones leave;
    // from then on no identification pairs or deletes until AktualisiereKennungen.
    void BeginneAktualisierung(BOOL bAltMarkieren);
    // Runs the deferred updates, after which the roof planes know their edge kinds anew; whether
    // anything changed.
    BOOL AktualisiereKennungen(BOOL bAbschliessen, BOOL bVoll);
    // Ends the computation: pending updates run, every face becomes unchanged; the face count.
    int Abschliessen();
    BOOL IsAufgeschoben() const { return m_bAufgeschoben; }

    // ---- Identifications ----
    void EntferneLeereKennungen();
    CTraegerKennung* GetErsteKennung() const { return m_kennungen.GetFirst(); }
    CRefObjectList<CTraegerKennung>& GetKennungen() { return m_kennungen; }
    const CRefObjectList<CTraegerKennung>& GetKennungen() const { return m_kennungen; }
    // The face array of the face's identification, or null.
    static CTraegerPtrArray* GetKennungsListe(const CTraegerFlaeche* pFlaeche);
    // The identification whose sources hold the object; a new one in the list when there is none.
    CTraegerKennung* FindeOderErzeugeKennung(CKennungsObject* pQuelle);
    // The faces of the first identification (list order) with faces whose sources hold the object.
    CTraegerPtrArray* FindKennungsListe(const CKennungsObject* pQuelle) const;
    // How often FindKennungsListe walked the list since the body was made.
    int GetAnzahlKennungsAufbauten() const { return m_Verzeichnis.GetAnzahlAufbauten(); }
    // How often a face's handover walked the list for an identification of its first source.
    int GetAnzahlQuellenAufbauten() const { return m_ErsteQuellen.GetAnzahlAufbauten(); }

    // ---- Face queries and services ----
    // Every face of a roof kind in face order; kind 3 only with bMitArt3.
    void GetDachFlaechen(CObArray& flaechen, BOOL bMitArt3) const;
    // The roof planes determine their edge kinds (hip, valley, ridge, verge, eaves) again from
    // their neighbours, as after any change of their faces.
    void OrientiereDachflaechen();
    void LoescheRechenflags();

    // Version 2: the identification list after the body; pending updates run before storing.
    void Serialize(CArchive& ar) override;

private:
    // The identification whose sources hold the object, in list order, or null.
    CTraegerKennung* FindKennung(const CKennungsObject* pQuelle) const;
    // The first identification of the list with the same first source takes over the new one's
    // sources; the new one leaves the list. The one to file under.
    CTraegerKennung* VereinigeMitGleicherQuelle(CTraegerKennung* pNeu);
    // That identification found by walking the list, where the index has no room.
    CTraegerKennung* FindeGleicheQuelle(const CTraegerKennung* pNeu) const;
    void SetzeBezugspunkt(CTraegerFlaeche& flaeche, CRefObjectArray<CObjPunkt>& punkte);

    CRefObjectList<CTraegerKennung> m_kennungen;
    // FindKennungsListe's answers, current with the list and the identifications.
    mutable CKennungsVerzeichnis m_Verzeichnis;
    // VereinigeMitGleicherQuelle's answers.
    CErsteQuellen m_ErsteQuellen;
    BOOL m_bAufgeschoben = FALSE;
};
DECLARE_RUNTIME_CLASS_OF(CTraegerMultiPlane)

// The building's carrier body: the first carrier body in the project store that answers
// IsTraegerKoerper; null when there is none.
CTraegerMultiPlane* GetTraegerMultiPlane();
