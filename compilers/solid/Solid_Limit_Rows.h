#pragma once
// The rows of the solids limited or marked by something else: the depth from a surface to a
// target in a solid (930), fault values written into a solid (220), the gradational fade of a
// solid into its null voxels (985) and the easement-constrained solid (455).

class TCommand_Registry;

void Add_Solid_Limit_Rows(TCommand_Registry& Registry);
