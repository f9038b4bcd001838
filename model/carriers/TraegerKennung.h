// CTraegerKennung: the carrier identification. It groups the faces of a carrier body that stem from
// the same sources and, when a recomputation delivers new faces for them, lets the faces it already
// had take over the new geometry in order, so that whatever hangs on a face survives.
#pragma once

#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerPtrArray.h"
#include "values/identity/Kennung.h"

class CPfannenLage;
class CPfannenLagenBasis;
class CTraegerMultiPlane;

class CTraegerKennung : public CKennung
{
    DECLARE_SERIAL(CTraegerKennung)
public:
    // The state word: the old-face count while an update is open, and the two update bits.
    static constexpr DWORD AnzahlAltMaske = 0xFFFF;
    static constexpr DWORD AktualisierungOffen = 0x10000;
    static constexpr DWORD AktualisierungAnstehend = 0x20000;
    // The answer bits of Aktualisiere.
    static constexpr int HatFlaechen = 1;
    static constexpr int Veraendert = 2;
    // The profiled roof plane, whose faces go to the identifications of its profile segments.
    static constexpr int ArtProfiliert = 4;

    CTraegerKennung();
    CTraegerKennung(CTraegerMultiPlane* pBesitzer, CKennungsObject* pQuelle);
    // The sources are the objects the planes were built from: the superior objects of the planes
    // (for the roof intersection's planes, the definitions they were made for).
    CTraegerKennung(CTraegerMultiPlane* pBesitzer, const CRefObjectArray<CKennungsObject>& ebenen);
    ~CTraegerKennung() override;

    // Clears the state word and joins the owner's list: at the tail for the profiled kind, so that
    // the profile segments are updated first, at the head otherwise.
    void Anmelden();
    CTraegerKennung* GetNaechste() const;

    CTraegerMultiPlane* GetBesitzer() const;
    int GetAnzahlFlaechen() const { return static_cast<int>(m_flaechen.GetSize()); }
    // Face i, 0-based; null for a face that died.
    CTraegerFlaeche* GetFlaeche(int i) const { return m_flaechen.GetAt(i); }
    CTraegerPtrArray& GetFlaechen() { return m_flaechen; }
    DWORD GetZustandsWort() const { return m_dwZustand; }
    int GetAnzahlAlt() const { return static_cast<int>(m_dwZustand & AnzahlAltMaske); }
    CPfannenLage* GetPfannenLage() const;
    void SetPfannenLage(CPfannenLagenBasis* pLage);

    // Files the face among the new faces in order (with bNeuerLauf an update opens first); the
    // face pointer may come back naming an older face that took over. FALSE for null or a face
    // already filed here.
    BOOL AddFlaeche(CTraegerFlaeche** ppFlaeche, BOOL bNeuerLauf);
    // Whether the face belonged here.
    BOOL RemoveFlaeche(CTraegerFlaeche* pFlaeche);
    void RemoveAllFlaechen();
    // Opens an update when none is open: every face becomes old. Whether it opened one.
    BOOL MarkiereAlt();
    // Pairs old with new faces, drops the rest; the answer bits HatFlaechen and Veraendert. Does
    // nothing (and answers HatFlaechen) unless an update is pending and the owner does not defer.
    int Aktualisiere(CTraegerFlaeche** ppFlaeche, BOOL bVoll);
    // Mode 0 marks an update pending, 1 tells the tile course, any other both; the previous
    // pending bit.
    BOOL SetGeaendert(int nModus);

    // After the identity: version 3, the tile layout, the faces, the owner.
    void Serialize(CArchive& ar) override;

    // The chained list of the old file forms, read only.
    CPtr<CTraegerKennung> m_pNaechsteAlt;
    CPtr<CTraegerKennung> m_pVorherigeAlt;

private:
    void MeldeLageGeaendert();

    CPtr<CTraegerMultiPlane> m_pBesitzer;
    CTraegerPtrArray m_flaechen;
    CRefPointer<CPfannenLagenBasis> m_pPfannenLage;
    DWORD m_dwZustand = 0;
};
DECLARE_RUNTIME_CLASS_OF(CTraegerKennung)
