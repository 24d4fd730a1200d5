import { useState } from 'react';
import { Button } from '../../prismel/components/Button';
import { ContextMenu } from '../../prismel/components/ContextMenu';
import { DropdownMenu } from '../../prismel/components/DropdownMenu';
import { Popover } from '../../prismel/components/Popover';
import { Tooltip } from '../../prismel/components/Tooltip';

export const title = 'Menus, popovers and tooltips';

function Menu({ variant }: { variant: 'default' | 'dark' }) {
  return (
    <DropdownMenu>
      <DropdownMenu.Trigger>
        <Button variant={variant === 'dark' ? 'primary' : 'secondary'} size="small">
          {variant} menu
        </Button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Content variant={variant} position="bottom">
        <DropdownMenu.Item>Rename</DropdownMenu.Item>
        <DropdownMenu.Item>Duplicate</DropdownMenu.Item>
        <DropdownMenu.Item disabled>Hidden because disabled</DropdownMenu.Item>
        <DropdownMenu.Sub>
          <DropdownMenu.SubTrigger>Move to</DropdownMenu.SubTrigger>
          <DropdownMenu.SubContent>
            <DropdownMenu.Item>Marketing</DropdownMenu.Item>
            <DropdownMenu.Item>Engineering</DropdownMenu.Item>
          </DropdownMenu.SubContent>
        </DropdownMenu.Sub>
        <DropdownMenu.Separator />
        <DropdownMenu.Item>Delete</DropdownMenu.Item>
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}

export default function Floating() {
  const [cardClicks, setCardClicks] = useState(0);
  return (
    <div className="flex flex-col gap-6">
      <div className="flex flex-wrap items-start gap-4">
        <Menu variant="default" />
        <Menu variant="dark" />
        <Popover>
          <Popover.Trigger>
            <Button variant="secondary" size="small">
              Popover
            </Button>
          </Popover.Trigger>
          <Popover.Content sideOffset={6} className="w-64 p-4 text-sm">
            <p className="m-0 text-primaryText">A popover holds a small form or a picker.</p>
            <Popover.Close>
              <Button variant="ghost" size="small" className="mt-2">
                Done
              </Button>
            </Popover.Close>
          </Popover.Content>
        </Popover>
        <Tooltip>
          <Tooltip.Trigger>
            <Button variant="secondary" size="small">
              Tooltip
            </Button>
          </Tooltip.Trigger>
          <Tooltip.Content>
            Copy the link
            <Tooltip.Arrow className="fill-black" />
          </Tooltip.Content>
        </Tooltip>
      </div>
      <div className="flex flex-wrap gap-4">
        <div
          role="button"
          tabIndex={0}
          data-testid="clickable-card"
          onClick={() => setCardClicks((count) => count + 1)}
          className="flex w-96 cursor-pointer items-center justify-between gap-3 rounded-lg border border-primaryBorder bg-surface-2 p-4 text-sm"
        >
          <span>
            Clickable card · opened <span data-testid="card-clicks">{cardClicks}</span> times
          </span>
          <Menu variant="default" />
        </div>
        <ContextMenu>
          <ContextMenu.Trigger>
            <div
              data-testid="context-area"
              className="flex h-24 w-72 items-center justify-center rounded-lg border border-dashed border-borderStrong text-sm text-secondaryText"
            >
              Right-click here
            </div>
          </ContextMenu.Trigger>
          <ContextMenu.Content>
            <ContextMenu.Item>Open</ContextMenu.Item>
            <ContextMenu.Item disabled>Move (disabled)</ContextMenu.Item>
            <ContextMenu.Sub>
              <ContextMenu.SubTrigger>Share</ContextMenu.SubTrigger>
              <ContextMenu.SubContent>
                <ContextMenu.Item>Copy link</ContextMenu.Item>
              </ContextMenu.SubContent>
            </ContextMenu.Sub>
            <ContextMenu.Separator />
            <ContextMenu.Item>Delete</ContextMenu.Item>
          </ContextMenu.Content>
        </ContextMenu>
      </div>
    </div>
  );
}
