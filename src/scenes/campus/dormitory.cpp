// The dormitory's blocks and their build sites, the rooms underground, its sign and its queue.
#include "campus/buildings/building_config.h"
#include "campus/dormitory/bed_controller.h"
#include "campus/dormitory/count_labels.h"
#include "campus/dormitory/domitory_controller.h"
#include "campus/dormitory/domitory_queue.h"
#include "campus/dormitory/dormitory_buttons.h"
#include "engine/particles/particle_system.h"
#include "foundation/camera/click_area_manager.h"
#include "foundation/guide/new_guide_helper.h"
#include "scenes/campus/districts.h"
#include "scenes/campus/world_effects.h"
#include "scenes/campus/world_signs.h"

namespace scenes {
using namespace engine;

namespace {

// Shared by a finished block and its build site, so both take taps on the same ground.
constexpr Rect kBlockArea{{-2.15f, 0}, {2.15f, 4}};
constexpr Vec2 kSiteButtonAt{0, 1.8f};

// Builds one block as a part that shows from stage `number` on. Numbers count from 1, the layout's
// list from 0. Beds join dormitory.beds block by block: with four beds to a block, the second
// block holds the indices 4 to 7.
void BuildBlock(CampusBuild& build, Stages& stages, int number,
                campus::DomitoryController& dormitory) {
  const RoomSite& site = build.layout.dormitoryBlocks[number - 1];
  const RoomPlan& plan = build.layout.blockPlan;
  const std::string suffix = std::to_string(number);
  const std::string prefix = "block" + suffix + ".";
  // Registers the block's junctions first; the fireplace and the beds below look theirs up under
  // this prefix.
  build.roads.AddRoom(prefix, plan, site);

  Node& block = stages.AddPart("Block" + suffix, {number});
  // Moved before anything is added to it, because a vertex needs a parent that is already in its
  // final place.
  block.SetPosition(site.at);
  build.decorator.AddGroup(block, "block", &site);
  dormitory.clickAreaManagers.emplace_back(&AddTapArea(block, kBlockArea));

  campus::PathVertex& fireplace = build.roads.AddVertex(block, prefix + "fireplace");
  // One effect at the fireplace serves all the beds of the block; each bed below gets the same
  // pointer.
  ParticleSystem& flash = AddVanishing(fireplace.node(), "psLeave", {0, 0.35f});
  // Each block has a bed of its own look: the second uses "dormitory/bed2" and
  // "dormitory/bed2_unmade".
  const std::string look = "dormitory/bed" + suffix;
  for (const RoomPlan::Post& post : plan.beds) {
    Node& node = AddPoint(block, "Bed", post.at);
    auto& bed = node.Add<campus::BedController>();
    // The made and the unmade bed are separate nodes on the same spot, so that either can be
    // switched without the other.
    bed.bedDefault = &AddSprite(node, "bedDefault", look, {}, kWallLayer).node();
    bed.bedUnmade = &AddSprite(node, "bedUnmade", look + "_unmade", {}, kWallLayer).node();
    bed.point = &build.roads.AddVertex(node, prefix + post.point);
    bed.fireplacePoint = &fireplace;
    bed.psLeave = &flash;
    dormitory.beds.emplace_back(&bed);
  }
}

// Marks the ground of a block until the block itself stands. The site of block 3 shows at stages 1
// and 2, and at stage 3 the block takes over. For block 1 the range would be 1 to 0, which holds
// no stage, so the caller leaves it out.
void BuildBlockSite(CampusBuild& build, Stages& stages, int number) {
  Node& site = stages.AddPart("DormitoryButton" + std::to_string(number), {1, number - 1});
  site.SetPosition(build.layout.dormitoryBlocks[number - 1].at);
  build.decorator.AddGroup(site, "blockSite");
  AddSignIcon(site, "signs/bed", kSiteButtonAt + Vec2{0, 1.05f}, 1.4f);

  const PriceSign price = AddPriceSign(site, kSiteButtonAt);
  const LockSign lock = AddLockSign(site, kSiteButtonAt);
  auto& button = site.Add<campus::DormitoryButton>();
  // The number of beds in all the blocks before this one: with four beds to a block, 4 for the
  // second and 8 for the third.
  button.unlockBedNum = (number - 1) * static_cast<int>(build.layout.blockPlan.beds.size());
  button.clickAreaManager = &AddTapArea(site, kBlockArea);
  SetSigns(button, price, lock);
}

// The cellar stays shut until the last block stands.
void BuildUnderground(CampusBuild& build, Stages& stages, int level,
                      campus::DomitoryController& dormitory) {
  Node& cellar = build.AddAtPlace("Cellar", "underground");
  // The open cellar below lies on the same spot, and the offsets 0.4 and 0.39 settle the order of
  // the two sprites.
  cellar.Add<SpriteRenderer>(WorldSprite("dormitory/cellar")).sortingOffset = 0.4f;
  // Belongs to the cellar and not to the entrance, so it is there before the cellar opens.
  dormitory.clickAreaManagers.emplace_back(&AddTapArea(cellar, {{-1.5f, 0}, {1.5f, 1.6f}}));

  Node& entrance = stages.AddPart("Underground", {level});
  entrance.SetPosition(cellar.Position());
  entrance.Add<SpriteRenderer>(WorldSprite("dormitory/cellar_open")).sortingOffset = 0.39f;
  // An outdoor junction, hence no block prefix. The vertex hangs under the entrance, so it comes
  // into use only at the stage that opens the cellar.
  dormitory.undergroundPoint = &build.roads.AddVertex(entrance, "dormitory.underground");

  Node& node = AddPoint(entrance, "UndergroundButton", {0, 2.2f});
  const PriceSign price = AddPriceSign(node, {});
  AddPlate(node, "Plate", "plate", {1.6f, 0.52f}, {0, 0.8f});
  AddSignIcon(node, "signs/bed", {-0.4f, 0.8f}, 0.85f);
  auto& button = node.Add<campus::UndergroundButton>();
  // Wide enough for the price sign and for the plate above it, whose upper edge is at 0.8 + 0.26 =
  // 1.06.
  button.clickAreaManager = &AddTapArea(node, {{-1.3f, -0.55f}, {1.3f, 1.1f}});
  button.buttonImage = &price.ready;
  button.buttonImageGray = &price.grey;
  button.moneyText = &price.price;
  button.totalBedsCount =
      &AddWorldLabel(node, "totalBedsCount", {0.28f, 0.8f}, {0.85f, 0.5f}, OutlinedText(30));
}

void BuildSign(CampusBuild& build, campus::DomitoryController& dormitory) {
  constexpr Vec2 kSize{3.3f, 0.86f};
  constexpr Vec2 kCountSize{0.85f, 0.6f};
  Node& sign = build.AddAtPlace("DormitorySign", "dormitorySign");
  AddSprite(sign, "Posts", "signs/posts", {0, -0.9f});
  AddPlate(sign, "Plate", "button_plum", kSize);
  AddSignIcon(sign, "signs/student", {-1.22f, -0.02f});
  AddSignIcon(sign, "signs/bed", {0.32f, 0.05f});
  sign.Add<campus::StudentsCountController>().worldLabel =
      &AddWorldLabel(sign, "StudentsCount", {-0.55f, 0.05f}, kCountSize, OutlinedText(34));
  sign.Add<campus::BedsCountController>().worldLabel =
      &AddWorldLabel(sign, "BedsCount", {1.05f, 0.05f}, kCountSize, OutlinedText(34));
  // The sign takes taps for the dormitory just as the blocks and the cellar do. Its area is the
  // plate's size times 1.15, about 3.8 by 0.99, so a tap slightly beside the plate still counts.
  dormitory.clickAreaManagers.emplace_back(&AddTapArea(sign, Rect::Around({}, kSize * 1.15f)));
}

// Stands the queue's vertices on outdoor junctions, which the roads know from the start, and takes
// the spacing from the layout, so the queue can be moved by changing the data alone.
void BuildQueue(CampusBuild& build) {
  Node& node = build.world.AddChild("DomitoryQueue");
  auto& queue = node.Add<campus::DomitoryQueue>();
  queue.queueEntryPoint = &build.roads.AddVertex(node, "queue.entry");
  queue.middlePoint = &build.roads.AddVertex(node, "queue.middle");
  queue.middle2Point = &build.roads.AddVertex(node, "queue.middle2");
  queue.finalPoint = &build.roads.AddVertex(node, "queue.final");
  queue.angryPoint = &build.roads.AddVertex(node, "queue.angry");
  queue.QueueIntervalDisX = build.layout.queueSpacing.x;
  queue.QueueIntervalDisY = build.layout.queueSpacing.y;
  // Centred on the entry vertex, which therefore has to be set first.
  queue.queueWaitRect = Rect::Around(queue.queueEntryPoint->node().Position(), {2, 1});
}

}  // namespace

void BuildDormitory(CampusBuild& build) {
  Node& node = build.AddAtPlace("Dormitory", "dormitory");
  auto& dormitory = node.Add<campus::DomitoryController>();
  dormitory.entryPoints = {&build.roads.AddVertex(node, "dormitory.entry")};
  dormitory.endPoints = {&build.roads.AddVertex(node, "dormitory.exit")};

  const int blocks = static_cast<int>(build.layout.dormitoryBlocks.size());
  // There are as many stages as blocks, and the build sites and the cellar share them. With three
  // blocks, stage 2 shows blocks 1 and 2 and the site of block 3; stage 3 shows all the blocks.
  Stages stages(node.AddChild("Blocks"), blocks);
  dormitory.buildingConfig = &stages.config();
  for (int number = 1; number <= blocks; ++number) {
    BuildBlock(build, stages, number, dormitory);
    if (number > 1) BuildBlockSite(build, stages, number);
  }
  // The number of blocks is passed as the level, which ties the opening of the cellar to the last
  // stage.
  BuildUnderground(build, stages, blocks, dormitory);
  BuildSign(build, dormitory);
  BuildQueue(build);

  // The layout needs at least two blocks, or at() throws. The camera target and the guide arrow
  // both go by this point, the arrow half a unit above it.
  const Vec2 secondSite = build.layout.dormitoryBlocks.at(1).at + kSiteButtonAt;
  build.AddCameraTarget(foundation::CameraTarget::dormitory, node.Position());
  build.AddCameraTarget(foundation::CameraTarget::dormitory2, secondSite);
  build.scene.guide->domitoryGuideArrow =
      &AddGuideArrow(build.world, "domitoryGuideArrow", secondSite + Vec2{0, 0.5f});
}

}  // namespace scenes
