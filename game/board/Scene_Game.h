#pragma once
// Scene_Game: the world-space board on which a level is played, one for the whole run.
//
// It plays the level's regions one after another: it picks the next open region, has its
// number puzzle generated, lays out the region's outline and numbered tiles, puts a fixed box
// on every tile numbered 1, moves the camera onto the region and opens input; when every tile
// of the region is covered it records the region, paints it into the finished picture, saves
// the level record and goes on to the next region or reports the level complete. In look mode
// it only reveals the finished picture.
//
// Board space: inside the node `grid` one unit is one picture cell; cell (x, y) is centred at
// (x + 0.5, y + 0.5), row 0 at the picture's bottom. Every visible part of the board lies under
// `grid`: hiding it hides the board, the camera moves scale and shift it.
//
// The region flow waits with delayed calls of the tween runner. They all belong to this board's
// group of delayed steps, which every set-up and every hiding of the board cancels, so a step of
// an earlier set-up never runs on a later one.
#include <functional>
#include <memory>
#include <vector>

#include "engine/gfx/Grid.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Tilemap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenGroup.h"
#include "game/board/BoardPointer.h"
#include "engine/util/Math.h"
#include "framework/Bindable.h"
#include "game/data/LevelVO.h"
#include "puzzle/SArchiveMapData.h"
#include "puzzle/SArchiveMapGroup.h"

namespace hotfix {

class Scene_Box;
class Scene_GameBack;
class Scene_Tilemapcomplete;
class Scene_Tilemapline;
class Scene_Tile;
class Scene_Boxgroup;
class Scene_Animation;

// What the number-puzzle generator is asked for a region.
struct PuzzleArguments {
  int mincount = 0;  // fewest rectangles
  int maxcount = 0;  // most rectangles (may lie below mincount; passed as it is)
  int maxvalue = 0;  // largest number
  int recount = 3;   // attempts
  bool operator==(const PuzzleArguments&) const = default;
};

class Scene_Game : public FW::Bindable {
 public:
  // --- bound to the same-named nodes of the "gamescene" object ---
  engine::Handle<engine::Grid> grid;                // the board's grid node, one unit per cell
  engine::Handle<engine::SpriteRenderer> frame;     // the frame around the picture
  engine::Handle<engine::SpriteRenderer> back;      // the back behind the picture
  engine::Handle<engine::Tilemap> Tilemapcomplete;  // the finished picture
  engine::Handle<engine::Node> linegroup;           // parent of the outline nodes
  engine::Handle<engine::Node> boxgroup;            // parent of the box nodes
  engine::Handle<engine::Node> tilegroup;           // parent of the tile nodes
  engine::Handle<engine::SpriteRenderer> tipsbox;   // the hint outline

  engine::Handle<engine::Node> go;  // the "gamescene" object given to init
  bool playing = false;             // a region is in play: pointer input and hints are accepted
  int tipsid = 0;                   // solution rectangle id of the hint shown; 0 when none
  Scene_Box* box = nullptr;         // the box between a press and its release; null otherwise
  bool mouseIsDown = false;         // the primary button was down at the previous fixed step
  std::vector<engine::Color> colorlist;  // the level's palette, by palette id
  // Open regions, in record order. Regions point into gamedata->am->groups.
  std::vector<const smap::SArchiveMapGroup*> grouplist;
  std::shared_ptr<smap::SArchiveMapData> gamedata;  // the level record on the board
  const smap::SArchiveMapGroup* nextgroup = nullptr;  // the current region; null after a set-up
  std::unique_ptr<Scene_GameBack> sback;
  std::unique_ptr<Scene_Tilemapcomplete> stilemapcomplete;
  std::unique_ptr<Scene_Tilemapline> stilemapline;
  std::unique_ptr<Scene_Tile> stile;
  std::unique_ptr<Scene_Boxgroup> sboxgroup;
  std::unique_ptr<Scene_Animation> animation;
  int tipsx = 9999;  // hint rectangle, left column
  int tipsy = 9999;  // bottom row
  int tipex = 0;     // right column (inclusive)
  int tipey = 0;     // top row (inclusive)

  Scene_Game();
  ~Scene_Game() override;
  Scene_Game(const Scene_Game&) = delete;
  Scene_Game& operator=(const Scene_Game&) = delete;

  void declareBindings(FW::BindTable& t) override;

  // Binds the nodes of the "gamescene" object, creates the parts and hides the board.
  void init(engine::Node* scene);
  // Creates the six part objects.
  void Start();
  // Shows or hides the whole board (the grid node's object). Hiding also cancels the board's
  // pending delayed steps.
  void setActive(bool active);

  // Sets up the record in play mode and starts its first region.
  void startgame(std::shared_ptr<smap::SArchiveMapData> record);
  // Sets up the record in look mode: the whole picture, no play.
  void lookgame(std::shared_ptr<smap::SArchiveMapData> record);

  // Every frame while the game screen is open: the paced reveal.
  void Update(float deltaTime);
  // Every fixed step while the game screen is open: while playing, press/release then drag.
  void FixedUpdate(float stepTime);

  // Shows the answer rectangle of a free number (only while playing).
  void showtips();
  // Hides the hint outline; the hint rectangle keeps its corners.
  void removetips();
  // While playing: removes every box of the region and puts the fixed boxes back.
  void restart();
  // The screen changed: the board is fitted to the view again, at once (the region in play, or
  // the whole picture when that is what the camera shows or is moving to).
  void refit();
  // Camera out to the whole picture over 2 s.
  void lookAll();
  // Camera back onto the current region (none before the first region: nothing happens).
  void lookGame();
  // Hands on to the tutorial.
  void FinishedDraw();

  // The part of the camera's view a region may fill, in world units, centred on the view: what
  // the screen above the board leaves free of its bars and prompts. 0 x 0 (the default) is the
  // camera's whole view. A region that would not fit it with half a cell to spare on each side
  // is shown smaller; it takes effect at the next set-up or region.
  void setPlayArea(engine::Vec2 size);
  engine::Vec2 playArea() const { return playArea_; }

  // Region completion check, run after every committed box and when a region's play opens.
  // A region is recorded once: a second check of the same region does nothing.
  void gamecanend();

  // The generator's arguments for a region of `tiles` tiles under the level parameters. A
  // tile count per rectangle of 0 or less counts as no limit from the region's size.
  static PuzzleArguments puzzleArguments(int tiles, const LevelVO& level);
  // Two regions adjoin when their closed bounding boxes overlap or touch (a corner counts).
  static bool adjoins(const smap::SArchiveMapGroup& a, const smap::SArchiveMapGroup& b);
  // The delayed steps of the region flow still waiting.
  int pendingSteps() const { return steps_.activeCount(); }
  // The pointer's cell on the board: board space through the main camera, truncated toward 0.
  void getMouseInTile(int& x, int& y) const;

 private:
  void mouseLeft();
  void mousemove();
  void press();
  void release();
  // The board's press was taken by a view above the game screen: the box in progress is
  // dropped without a commit, and the rest of the press does nothing.
  void dropPress();
  bool setBoxTextAndColor();
  bool getCandraw() const;
  // Sets up the board for a record: shown, palette, frame, parts cleared, whole picture in view.
  void setUp(std::shared_ptr<smap::SArchiveMapData> record, bool play);
  // Hands the camera moves the area a region may fill (the play area, else the whole view).
  void fitRegionsToPlayArea();
  // Every box off the board, the one in progress included.
  void clearboxes();
  // A one-shot step of the region flow after `seconds` of game time.
  void later(float seconds, std::function<void()> step);
  void openPlay();
  void reportStartPlay();
  void reportCompleteMiniLevel();
  void reportCompleteLevel();
  // Writes the record, and the pack progress once the level is whole.
  void saveLevelRecord();
  // The level is whole: the finished picture in view and the game screen told.
  void finishLevel();

  void drawlevel(float waittime, float anitime);
  void getnextgroup();
  void drawalonebox();
  void changecolor();
  void getallgroup();

  engine::TweenGroup steps_;  // pending delayed steps of the region flow
  BoardPointer pointer_;      // the presses that are the board's
  engine::Vec2 playArea_;     // see setPlayArea
};

}  // namespace hotfix
