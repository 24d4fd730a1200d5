// What the sign-in pages take from the kit: the root provider (toasts and the dialog),
// its buttons and icons. The field component and the brand icons join this list when
// they are part of the kit.
import './entry.css';
import { Button, Icon, ThemeProvider, hvSpinner, useDialog } from '../../src/prismel';

export { Button, Icon, ThemeProvider, hvSpinner, useDialog };
