/*
 * Lists the members of seven puzzle records for whatever visitor is passed to describe. Every
 * describe call hands over a name and a reference, so one list serves both reading and writing.
 * The order of the v calls is the stored order: swapping two lines still compiles but changes the
 * file layout. A type satisfies RecordClass through these specialisations only where this header
 * is included.
 */
#pragma once
// How the puzzle engine's level record classes are stored in a level's record
// file: their stored class names ("smap." + class, in the game's library) and
// their members in declaration order. The classes themselves live in puzzle/
// and know nothing of files.
#include "game/data/RecordTraits.h"
#include "puzzle/SArchiveColor.h"
#include "puzzle/SArchiveGameMap.h"
#include "puzzle/SArchiveGameMapTile.h"
#include "puzzle/SArchiveMap.h"
#include "puzzle/SArchiveMapData.h"
#include "puzzle/SArchiveMapGroup.h"
#include "puzzle/SArchiveMapTile.h"

namespace hotfix {

template <>
struct RecordTraits<smap::SArchiveMapData> {
  static constexpr std::string_view className = "smap.SArchiveMapData";
  template <class V, class R>
  static void describe(V& v, R& r) {
    v("am", r.am);
    v("cglist", r.cglist);
    v("finishcount", r.finishcount);
    v("allcount", r.allcount);
    v("gamemap", r.gamemap);
  }
};

template <>
struct RecordTraits<smap::SArchiveMap> {
  static constexpr std::string_view className = "smap.SArchiveMap";
  // R is deduced from the argument, so a const record can be visited for writing and a mutable one
  // for reading.
  template <class V, class R>
  static void describe(V& v, R& r) {
    v("w", r.w);
    v("h", r.h);
    v("colors", r.colors);
    v("groups", r.groups);
  }
};

template <>
struct RecordTraits<smap::SArchiveColor> {
  static constexpr std::string_view className = "smap.SArchiveColor";
  template <class V, class R>
  static void describe(V& v, R& r) {
    // The parameter r is the record, so r.r is its field of that name.
    v("r", r.r);
    v("g", r.g);
    v("b", r.b);
    v("a", r.a);
  }
};

template <>
struct RecordTraits<smap::SArchiveMapGroup> {
  static constexpr std::string_view className = "smap.SArchiveMapGroup";
  template <class V, class R>
  static void describe(V& v, R& r) {
    v("id", r.id);
    v("x", r.x);
    v("y", r.y);
    v("w", r.w);
    v("h", r.h);
    v("tiles", r.tiles);
  }
};

template <>
struct RecordTraits<smap::SArchiveMapTile> {
  static constexpr std::string_view className = "smap.SArchiveMapTile";
  template <class V, class R>
  static void describe(V& v, R& r) {
    v("x", r.x);
    v("y", r.y);
    v("color", r.color);
  }
};

// Names the same six members in the same order as SArchiveMapGroup, but under another stored class
// name, so the two stay distinct in a file.
template <>
struct RecordTraits<smap::SArchiveGameMap> {
  static constexpr std::string_view className = "smap.SArchiveGameMap";
  template <class V, class R>
  static void describe(V& v, R& r) {
    v("id", r.id);
    v("x", r.x);
    v("y", r.y);
    v("w", r.w);
    v("h", r.h);
    v("tiles", r.tiles);
  }
};

// Begins with the three members of SArchiveMapTile and adds text and tips after them.
template <>
struct RecordTraits<smap::SArchiveGameMapTile> {
  static constexpr std::string_view className = "smap.SArchiveGameMapTile";
  template <class V, class R>
  static void describe(V& v, R& r) {
    v("x", r.x);
    v("y", r.y);
    v("color", r.color);
    v("text", r.text);
    v("tips", r.tips);
  }
};

}  // namespace hotfix
