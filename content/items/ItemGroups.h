#pragma once

namespace Kavu::Content::Items {

// Puts the spawner groups of the non-person items (traps, key elements, extras, ground) into the gameplay scenes'
// group table. A group already there under one of these keys is replaced in place, so registering again leaves
// one group per key.
void RegisterItemGroups();

}  // namespace Kavu::Content::Items
