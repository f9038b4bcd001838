// CGeoSetIndex: hash indexes of a point/edge set for a builder that asks it many questions at once,
// an outline of thousands of corners. Merging a point then looks at the points within the tolerance
// of it instead of three whole buckets, merging a segment at the segments with a corner there, and
// the search for the reverse edge at the edges between its two corners instead of every edge; each answers
// exactly as the set's own search would, the same object among several candidates included. The index hears
// of every point and edge the set takes in or lets go, like an iterator; its holder must not move points or
// change an edge's corners while it lives. A builder of many small areas (the faces of a scene's members,
// each a curve of four corners) holds one over them all: an index made while another lives on the same set
// leaves every question to that one, which already hears of all the set takes in.
#pragma once

#include "platform/base/Types.h"

#include <memory>

class CGeoSet;
class CObjKante;
class CObjPunkt;

class CGeoSetIndex
{
public:
    // Which questions the index answers itself; the others the set answers by its own search. That
    // merge looks at a few buckets: for small pieces entered one by one it is cheaper than an index.
    enum class Umfang
    {
        Alles,
        NurGegenkanten
    };
    // nFragen: about how many points and edges the holder will ask for. The indexes are made, each
    // when it is first needed, only when that many questions over a set of that size pay for them.
    CGeoSetIndex(CGeoSet& set, int nFragen, Umfang umfang = Umfang::Alles);
    ~CGeoSetIndex();
    CGeoSetIndex(const CGeoSetIndex&) = delete;
    CGeoSetIndex& operator=(const CGeoSetIndex&) = delete;

    // The set's merge of p into its points (CHashMemberSet::AddUnique): p itself when the set holds it,
    // else the equal point the set's search would find, else p after entering it.
    CObjPunkt* PunktVereinigen(CObjPunkt* p);
    // The same merge of e into the edges.
    CObjKante* KanteVereinigen(CObjKante* e);
    // CGeoSet::FindGegenkante.
    CObjKante* FindGegenkante(CObjPunkt* a, CObjPunkt* b);

private:
    class CPunktIndex;
    class CStreckenIndex;
    class CKantenIndex;

    CGeoSet& m_set;
    // Whether this index answers for the set: no other lived on it when this one was made.
    bool m_bAntwortet;
    int m_nFragen;
    Umfang m_umfang;
    std::unique_ptr<CPunktIndex> m_pPunkte;
    std::unique_ptr<CStreckenIndex> m_pStrecken;
    std::unique_ptr<CKantenIndex> m_pKanten;
};
