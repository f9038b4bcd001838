// CDachGraphLesung: the read of a roof graph from an archive, entered by the read of each of its
// records (drivers, profiles, plane nodes, roof nodes); the reads nest. Roof nodes are plain
// objects that only the graph holds, by their addresses: when the outermost read fails, as on a
// damaged or cut file, nothing takes what it read, and the roof nodes it made would stay alive for
// good. They go then, their links cut first, since the records they link to may have gone before
// them, and the profiles it read let go of their start nodes. A read that ends whole leaves its
// nodes to the graph.
#pragma once

class CDachKnoten;
class CEbenenProfil;

class CDachGraphLesung
{
public:
    // The read of a driver or of a plane node, which hold no roof node.
    CDachGraphLesung() noexcept;
    // The read of a profile, which holds its start node.
    explicit CDachGraphLesung(CEbenenProfil& profil);
    // The read of a roof node: when it fails, its archive discards the node itself.
    explicit CDachGraphLesung(CDachKnoten& knoten);
    ~CDachGraphLesung();
    CDachGraphLesung(const CDachGraphLesung&) = delete;
    CDachGraphLesung& operator=(const CDachGraphLesung&) = delete;

    // A roof node that goes while the graph is read is no longer the read's to delete.
    static void Vergiss(const CDachKnoten& knoten) noexcept;

private:
    CDachKnoten* m_pKnoten = nullptr;
    int m_nAusnahmen;
};
