import { useState } from 'react';
import type { ReactNode } from 'react';
import { Accordion } from '../../prismel/components/Accordion';
import { Avatar } from '../../prismel/components/Avatar';
import { Badge } from '../../prismel/components/Badge';
import { Checkbox } from '../../prismel/components/Checkbox';
import { Collapsible } from '../../prismel/components/Collapsible';
import { Input } from '../../prismel/components/Input';
import { Progress } from '../../prismel/components/Progress';
import { Separator } from '../../prismel/components/Separator';
import { Skeleton } from '../../prismel/components/Skeleton';
import { Switch } from '../../prismel/components/Switch';
import { Tabs } from '../../prismel/components/Tabs';
import type { AvatarSize, AvatarVariant } from '../../prismel/components/Avatar';
import type { BadgeSize, BadgeVariant } from '../../prismel/components/Badge';
import type { CheckboxSize } from '../../prismel/components/Checkbox';
import type { InputFontSize } from '../../prismel/components/Input';
import type { SwitchSize } from '../../prismel/components/Switch';

const badgeVariants: BadgeVariant[] = ['default', 'blue', 'red', 'grey', 'green', 'yellow'];
const badgeSizes: BadgeSize[] = ['2xsmall', 'xsmall', 'small', 'medium', 'large'];
const avatarVariants: AvatarVariant[] = ['default', 'primary', 'secondary'];
const avatarSizes: AvatarSize[] = [
  '3xsmall',
  '2xsmall',
  'xsmall',
  'small',
  'medium',
  'large',
  'xlarge',
];
const inputSizes: InputFontSize[] = ['small', 'medium', 'large'];
const toggleSizes: (CheckboxSize & SwitchSize)[] = ['small', 'medium', 'large'];

function Row({ title, children }: { title: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-2">
      <h3 className="text-sm font-medium text-secondaryText">{title}</h3>
      <div className="flex flex-wrap items-center gap-3">{children}</div>
    </div>
  );
}

function Inputs() {
  const [text, setText] = useState('Clear me');
  return (
    <Row title="Input">
      {inputSizes.map((size) => (
        <Input
          key={size}
          fontSize={size}
          placeholder={`fontSize ${size}`}
          classNameContainer="w-60"
        />
      ))}
      <Input
        value={text}
        onChange={(event) => setText(event.target.value)}
        clear={() => setText('')}
        placeholder="With clear"
        classNameContainer="w-60"
      />
      <Input isLoading placeholder="isLoading" classNameContainer="w-60" />
    </Row>
  );
}

function Toggles() {
  const [checked, setChecked] = useState(true);
  return (
    <>
      <Row title="Checkbox">
        {toggleSizes.map((size) => (
          <span key={size} className="flex items-center gap-3">
            <Checkbox size={size} aria-label={`${size} unchecked`} />
            <Checkbox size={size} defaultChecked aria-label={`${size} checked`} />
            <Checkbox size={size} indeterminate aria-label={`${size} indeterminate`} />
          </span>
        ))}
        <Checkbox checked={checked} onCheckedChange={setChecked} aria-label="controlled" />
        <Checkbox disabled aria-label="disabled" />
        <Checkbox disabled defaultChecked aria-label="disabled checked" />
      </Row>
      <Row title="Switch">
        {toggleSizes.map((size) => (
          <span key={size} className="flex items-center gap-3">
            <Switch size={size} aria-label={`${size} off`} />
            <Switch size={size} defaultChecked aria-label={`${size} on`} />
          </span>
        ))}
        <Switch shadow={false} defaultChecked aria-label="without shadow" />
        <Switch disabled aria-label="disabled" />
        <Switch disabled defaultChecked aria-label="disabled on" />
      </Row>
    </>
  );
}

export default function Primitives() {
  return (
    <section className="flex flex-col gap-6 p-4 text-primaryText">
      <h2 className="text-lg font-bold">Primitives</h2>

      <Inputs />

      <Row title="Avatar">
        {avatarVariants.map((variant) => (
          <span key={variant} className="flex items-center gap-2">
            {avatarSizes.map((size) => (
              <Avatar key={size} variant={variant} size={size}>
                <Avatar.Fallback className="bg-blue text-white">A</Avatar.Fallback>
              </Avatar>
            ))}
          </span>
        ))}
        <Avatar size="large">
          {/* Undecodable bytes: the fallback shows without a failed request. */}
          <Avatar.Image src="data:image/png;base64,AAAA" alt="Broken image" />
          <Avatar.Fallback className="bg-red text-white">B</Avatar.Fallback>
        </Avatar>
      </Row>

      <Row title="Badge">
        <div className="flex flex-col gap-2">
          {badgeVariants.map((variant) => (
            <div key={variant} className="flex flex-wrap items-center gap-2">
              {badgeSizes.map((size) => (
                <Badge key={size} variant={variant} size={size}>
                  {variant} {size}
                </Badge>
              ))}
            </div>
          ))}
        </div>
      </Row>

      <Toggles />

      <Row title="Separator">
        <div className="flex w-60 flex-col gap-3">
          <Separator />
          <Separator thickness="3px" color="bg-blue" />
        </div>
        <div className="flex h-10 gap-3">
          <Separator orientation="vertical" />
          <Separator orientation="vertical" thickness="2px" color="bg-red" />
        </div>
      </Row>

      <Row title="Skeleton">
        <Skeleton width={120} height={16} />
        <Skeleton width={40} height={40} version="rounded" />
        <div className="w-48">
          <Skeleton fullWidth height={24} />
        </div>
      </Row>

      <Row title="Progress">
        <Progress className="flex w-full flex-col gap-3">
          <Progress.Bar />
          <Progress.Bar value={3} max={4} />
          <Progress.Bar value={150} />
        </Progress>
        <Progress.Balls />
        <Progress.Ring value={0} />
        <Progress.Ring value={50} color="text-blue" />
        <Progress.Ring value={150} color="text-green" />
        <Progress.Ring value={30} size={36} strokeWidth={4} color="text-red" />
        <Progress.Ring value={70} percent={false} color="text-yellow" />
      </Row>

      <Row title="Collapsible">
        {[
          { label: 'Plain', replace: false, expandable: true },
          { label: 'Replace', replace: true, expandable: true },
          { label: 'Replace, not expandable', replace: true, expandable: false },
        ].map(({ label, replace, expandable }) => (
          <Collapsible key={label} defaultOpen={label === 'Replace'} className="w-60">
            <Collapsible.Trigger
              replace={replace}
              expandable={expandable}
              className="w-full rounded-xsmall p-2"
            >
              <span className="flex size-8 items-center justify-center rounded-xsmall bg-purple text-white">
                {label[0]}
              </span>
              <span className="text-sm">{label}</span>
            </Collapsible.Trigger>
            <Collapsible.Content>
              <p className="px-2">Hidden until the trigger is pressed.</p>
            </Collapsible.Content>
          </Collapsible>
        ))}
      </Row>

      <Row title="Accordion">
        <Accordion defaultValue="first" className="w-80">
          {['first', 'second', 'third'].map((value) => (
            <Accordion.Item key={value} value={value}>
              <Accordion.Trigger>Section {value}</Accordion.Trigger>
              <Accordion.Content>Content of the {value} section.</Accordion.Content>
            </Accordion.Item>
          ))}
        </Accordion>
        <Accordion type="multiple" defaultValue={['one', 'two']} className="w-80">
          {['one', 'two'].map((value) => (
            <Accordion.Item key={value} value={value}>
              <Accordion.Trigger>Multiple {value}</Accordion.Trigger>
              <Accordion.Content>Open together with the others.</Accordion.Content>
            </Accordion.Item>
          ))}
        </Accordion>
      </Row>

      <Row title="Tabs">
        <Tabs defaultValue="overview" className="w-96">
          <Tabs.List>
            <Tabs.Trigger value="overview">Overview</Tabs.Trigger>
            <Tabs.Trigger value="activity">Activity</Tabs.Trigger>
            <Tabs.Trigger value="archived" disabled>
              Archived
            </Tabs.Trigger>
          </Tabs.List>
          <Tabs.Content value="overview">The overview tab.</Tabs.Content>
          <Tabs.Content value="activity">The activity tab.</Tabs.Content>
          <Tabs.Content value="archived">Archived items.</Tabs.Content>
        </Tabs>
      </Row>
    </section>
  );
}
